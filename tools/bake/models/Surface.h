#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace vx::bake {

/// One corner of a triangle, with all that is interpolated when the triangle is cut.
struct Corner {
    Vec3 position{0};
    Vec3 normal{0};
    Color color;
    /// From 0 to 1: along the shape's axis, around it, and from its middle to its rim.
    float along = 0;
    float around = 0;
    float out = 0;
    /// Where it lies on the shape's colour ramp.
    float ramp = 0;
};

/// The cross product of its first two edges points outwards.
using Triangle = std::array<Corner, 3>;
/// Loose triangles. Corners are only shared once the model is finished, so cutting needs no book-keeping.
using Surface = std::vector<Triangle>;
/// The corners of a convex, flat face.
using Face = std::vector<Corner>;
/// A quantity that changes evenly across a triangle.
using Measure = std::function<float(const Corner&)>;

template <class S, class Visitor>
void ForEachCorner(S& surface, Visitor&& visit) {
    for (auto& triangle : surface) {
        for (auto& corner : triangle) visit(corner);
    }
}

Bounds BoundsOf(const Surface& surface);
inline bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}
/// Twice as long as the triangle's area.
Vec3 AreaNormal(const Triangle& triangle);
/// A key that is equal for corners at the same place.
std::array<int, 3> PlaceKey(const Vec3& position);

/// Adds a face as triangles, leaving out those without area.
void AddFace(Surface& surface, const Face& face);
/// The part of a face where the measure is not negative.
Face Clip(const Face& face, const Measure& measure);
/// Cuts every triangle that crosses the line where the measure has that value.
void Split(Surface& surface, const Measure& measure, float value);
/// Moves the positions. Under a mirroring matrix the triangles keep facing outwards.
void Transform(Surface& surface, const Mat4& matrix);
/// Rounds the shading across every edge that bends less than the angle.
void SmoothNormals(Surface& surface, float creaseDegrees);
/// The farthest point along a line, in the ray's direction, at which it leaves the surface.
std::optional<Corner> LastExit(const Surface& surface, const Ray& ray);

}  // namespace vx::bake
