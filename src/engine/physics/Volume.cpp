/*
 * Measures how a capsule or sphere stands to another volume and tells whether a surface point lies
 * on its top. Separate moves the capsule's core segment into the other volume's frame, where the
 * problem is a segment against a box at the origin, and accounts for both radii afterwards.
 */
#include "engine/physics/Volume.h"

namespace vx {
namespace {

// Fourteen halvings narrow a segment of length 1 to about 0.00006.
constexpr int BISECTIONS = 14;
constexpr float ON_SURFACE = 2e-3f;

int LargestAxis(const Vec3& v) {
    return v.x >= v.y && v.x >= v.z ? 0 : v.y >= v.z ? 1 : 2;
}

/// A point against a box at the origin.
Separation FromBox(const Vec3& point, const Vec3& halfExtents) {
    const Vec3 outside = point - glm::clamp(point, -halfExtents, halfExtents);
    if (const float distance = glm::length(outside); distance > 1e-6f) return {distance, outside / distance, point};
    // Inside, every depth is negative and the largest marks the nearest face: x = 0.9 in a half
    // extent of 1 gives -0.1 and a way out along +x.
    const Vec3 depth = glm::abs(point) - halfExtents;
    const int axis = LargestAxis(depth);
    Vec3 normal(0);
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {depth[axis], normal, point};
}

/// A segment against that box. The distance is convex along the segment, so its slope shows where the least lies.
Separation FromBox(Vec3 from, Vec3 to, const Vec3& halfExtents) {
    const Vec3 along = to - from;
    Separation nearest = FromBox(from, halfExtents);
    // Also ends the search for a sphere, whose segment has no length.
    if (glm::dot(nearest.normal, along) >= 0) return nearest;
    nearest = FromBox(to, halfExtents);
    if (glm::dot(nearest.normal, along) < 0) return nearest;
    for (int i = 0; i < BISECTIONS; ++i) {
        const Separation middle = FromBox((from + to) * 0.5f, halfExtents);
        const bool isPastLeast = glm::dot(middle.normal, along) >= 0;
        (isPastLeast ? to : from) = middle.point;
        if (isPastLeast) nearest = middle;
    }
    return nearest;
}

}  // namespace

Vec3 Volume::Reach() const {
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z +
           radius;
}

bool Volume::IsOnTop(const Vec3& point, float levelness) const {
    // A rounded volume's top begins at the centre of its upper cap: with radius 0.5 and a vertical
    // reach of 1, half a unit above the centre.
    if (radius > 0) return point.y >= center.y + Reach().y - radius;
    const int axis = LargestAxis(glm::abs(Vec3(axes[0].y, axes[1].y, axes[2].y)));
    const Vec3 up = axes[axis].y < 0 ? -axes[axis] : axes[axis];
    return up.y >= levelness && glm::dot(point - center, up) >= halfExtents[axis] - ON_SURFACE;
}

Separation Separate(const Volume& capsule, const Volume& other) {
    // The transpose undoes the rotation only while the axes are perpendicular and of unit length.
    const glm::mat3 toLocal = glm::transpose(other.axes);
    const Vec3 middle = toLocal * (capsule.center - other.center);
    const Vec3 half = toLocal * (capsule.axes * capsule.halfExtents);
    const Separation local = FromBox(middle - half, middle + half, other.halfExtents);
    // Steps back from the segment to the other's surface: from x = 3, at distance 2 from the core
    // and with a radius of 0.5, to x = 1.5.
    const Vec3 onSurface = local.point - local.normal * (local.distance - other.radius);
    return {local.distance - other.radius - capsule.radius, other.axes * local.normal,
            other.center + other.axes * onSurface};
}

}  // namespace vx
