#pragma once

#include "bake/models/Shape.h"
#include "bake/models/Surface.h"

namespace vx::bake {

/// A closed shape in model space, shaded but not yet coloured.
struct Solid {
    /// `frame` takes the shape's coordinates to the model's; `outlines` holds the named outlines.
    static Solid Make(const Shape& shape, const Mat4& frame, const Json& outlines, float tolerance);

    /// Its own axes, in model space, at a fraction of its length.
    Mat4 AxesAt(float along) const;

    Surface surface;
    Spine spine;
    Mat4 matrix{1};
    bool isConvex = false;
};

/// The most that a matrix stretches an axis.
float StretchOf(const Mat4& matrix);

}  // namespace vx::bake
