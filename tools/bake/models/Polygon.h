#pragma once

#include <array>
#include <vector>

#include "bake/models/Spine.h"

namespace vx::bake {

/// A closed line in the plane that runs from +x towards +y and does not cross itself.
using Polygon = std::vector<Vec2>;

inline float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Follows the closed curve through the knots to within the tolerance.
Polygon TracePolygon(const std::vector<Knot>& knots, float tolerance);
Polygon Oval(const Vec2& radii, int sides);
Rect RectOf(const std::vector<Polygon>& polygons);
float DistanceToRim(const Polygon& polygon, const Vec2& point);
/// Convex polygons that together cover it.
std::vector<Polygon> ConvexPieces(const Polygon& polygon);
/// Convex polygons that draw a line with round ends, whose half width goes through `radii` from end to end.
std::vector<Polygon> Stroke(const std::vector<Knot>& knots, const std::vector<float>& radii, float tolerance);
/// The value at a fraction of the way through evenly spaced values, on a smooth curve.
float SmoothValue(const std::vector<float>& values, float t);

/// Well-shaped triangles that fill a polygon. Its points come first.
struct Triangulation {
    explicit Triangulation(const Polygon& polygon);

    /// Adds points inside until no inner edge is longer than `spacing`, or than half of it from rim to rim.
    /// A long straight side widens the spacing.
    void Refine(float spacing);

    std::vector<Vec2> points;
    std::vector<std::array<int, 3>> triangles;

private:
    /// Visits each two triangles that share an edge, turned to (a, b, c) and (b, a, d), until the visitor says true.
    template <class Visitor>
    bool FindPair(Visitor&& visit);
    void Relax();
};

}  // namespace vx::bake
