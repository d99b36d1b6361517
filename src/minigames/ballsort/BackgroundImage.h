#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Texture;

/// A background theme: one picture behind the board.
class BackgroundImage : public Component {
public:
    Asset<Texture> sprite;
    std::string id;

    void Describe(Fields& f) override;
};

}  // namespace vx
