#pragma once

#include "bake/models/Shape.h"
#include "bake/models/Surface.h"

namespace vx::bake {

/// The line that is spun about the axis to make a round shape.
struct Profile {
    /// The profile of a ball, cylinder, cone, drop, tube, torus or lathe. Without a length it takes its own.
    static Profile Of(const Shape& shape, std::optional<float> length);

    /// Many points of (radius, height), with the outside on their right.
    std::vector<Vec2> points;
    float length = 0;
    /// The thickness along z for each unit along x.
    float flatness = 1;
};

/// Spins a profile into a straight surface, with the rings that it needs to be laid along the spine.
Surface Spin(const Shape& shape, const Profile& profile, const Spine& spine, float tolerance);

}  // namespace vx::bake
