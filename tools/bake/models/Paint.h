#pragma once

#include "bake/models/Polygon.h"
#include "bake/models/Shape.h"
#include "bake/models/Surface.h"

namespace vx::bake {

/// A flat figure that is projected onto other shapes. It is cut out of their very triangles, so it can neither float
/// nor sink, and it bends as they do.
class Paint {
public:
    /// The figure lies in the xy plane of `frame` and is thrown along its -z.
    Paint(const Shape& shape, const Mat4& frame, const Json& outlines, float tolerance);

    /// The part of a surface that the figure covers, still in that surface's colours. Each corner's `ramp` is its
    /// height in the figure.
    Surface Cover(const Surface& surface) const;

private:
    void AddFan(const Polygon& polygon);
    Vec3 Flatten(const Corner& corner) const;
    Surface CutOut(const Triangle& triangle) const;
    float NearestDepth(const Surface& surface) const;

    Mat4 _frame;
    Mat4 _toFigure;
    /// Convex. In a fan they are triangles that start at the middle.
    std::vector<Polygon> _pieces;
    bool _isFan = false;
    Rect _bounds;
};

}  // namespace vx::bake
