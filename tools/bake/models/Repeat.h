#pragma once

#include "base/Json.h"
#include "engine/math/Math.h"

namespace vx::bake {

/// One of the copies that an entry of "shapes" asks for.
struct Copy {
    /// The entry, without the members that repeat it.
    Json json;
    /// Moves the space that its coordinates are given in.
    Mat4 frame{1};
    /// Multiplies its scale.
    float growth = 1;
    bool isMirrored = false;
};

/// Works out "if", "each", a list of aims, "row", "ring", "scatter" and "mirror", in that order.
std::vector<Copy> Repeat(const Json& entry);

}  // namespace vx::bake
