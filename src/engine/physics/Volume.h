#pragma once

#include "engine/math/Math.h"

namespace vx {

/// Every collider's shape in the world: a box grown by a radius. A box has no radius, a sphere no extents, and a
/// capsule extends along one axis only.
struct Volume {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfExtents{0};
    float radius = 0;

    /// Half the size of the axis-aligned box around it.
    Vec3 Reach() const;
    /// Whether a point of its surface belongs to a top that is at least as level as `levelness` (a normal's y).
    bool IsOnTop(const Vec3& point, float levelness) const;
};

/// How a sphere or capsule stands to another volume.
struct Separation {
    /// Negative when they overlap.
    float distance = 0;
    /// The way out for the sphere or capsule.
    Vec3 normal{0, 1, 0};
    /// The nearest point on the other volume.
    Vec3 point{0};
};

/// Worked out in closed form and not by iterating over support points, whose normals wobble on floors many times the
/// size of a character and make it snag on their seams.
Separation Separate(const Volume& capsule, const Volume& other);

}  // namespace vx
