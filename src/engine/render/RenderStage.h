#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace vx {

class Camera;
class Drawable;
class Sky;

/// What there is to draw, in the order it was enabled.
struct RenderStage {
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    Asset<Sky> sky;
};

}  // namespace vx
