#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace vx {

/// A soft, level shadow under its object, for cameras that cast no real ones. All discs together are one draw.
class DiscShadow : public Drawable {
public:
    float radius = 0.38f;
    Color color{0.1f, 0.1f, 0.3f, 0.34f};

    void Describe(Fields& f) override;
    void Draw(DrawQueue& queue) override;
};

}  // namespace vx
