#pragma once

#include "engine/math/Math.h"

namespace vx {

class Fields;

/// Where the player is. A position at the origin counts as not saved.
struct TransformDataRuntime {
    /// The room and the floor while the player is outdoors.
    static constexpr int OUTDOORS = -1;

    Vec3 worldPos{0};
    Vec3 indoorPos{0};
    bool isSurfing = false;
    int currentWorldID = 0;
    int currentIndoorID = OUTDOORS;
    int currentIndoorLayer = OUTDOORS;

    /// Neither position has been saved yet.
    bool IsDefaultPosition() const;
    /// Forgets a position that was saved while the player fell out of the world, or that lies far outside every
    /// world, where there is no ground to stand on.
    void ForgetLostPositions();

    void Describe(Fields& f);
};

}  // namespace vx
