#pragma once

#include "engine/math/Math.h"

namespace vx {

/// Where a camera stands and what lens it has.
struct CameraShot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
};

}  // namespace vx
