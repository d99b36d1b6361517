#pragma once

#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Keyframes.h"

namespace vx {

class Texture;

/// The look of a band that runs through points and turns its face to the camera.
class Ribbon : public Drawable {
public:
    /// Stretched from its left edge at the start to its right edge at the end.
    Asset<Texture> texture;
    float width = 0.1f;
    /// These run from 0 at the start to 1 at the end. The curve multiplies the width.
    Curve widthAlong = 1;
    Gradient colorAlong;
    Color color = WHITE;
    float additive = 0;

    void Describe(Fields& f) override;

protected:
    struct Knot {
        Vec3 position;
        float along;
    };

    void DrawThrough(std::span<const Knot> knots, DrawQueue& queue) const;
};

}  // namespace vx
