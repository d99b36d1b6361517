#pragma once

#include "bake/models/Shape.h"
#include "bake/models/Surface.h"

namespace vx::bake {

/// Reads a name of the palette or a colour, followed by any of "+20" (lighter), "-20" (darker) and "~50" (opacity).
Color ReadColor(std::string_view text, const Json& palette);

/// A darker colour that stays as rich as the first.
Color Darken(const Color& color, float amount);

/// The colours of one shape: gradients, with crisp edges between them.
class Ramp {
public:
    Ramp(const Shape& shape, const Json& palette);

    /// Cuts the surface along the edges and colours it. A colour that is not opaque is mixed with what is there.
    /// Directions are given in the axes of `frame`.
    void Apply(Surface& surface, const Mat4& frame) const;
    bool IsOpaque() const;

private:
    struct Band {
        float from = 0;
        float to = 1;
        std::vector<Color> colors;
    };

    void Locate(Surface& surface, const Mat4& frame) const;

    const Shape& _shape;
    std::vector<Band> _bands;
};

}  // namespace vx::bake
