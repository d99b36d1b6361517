#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The body of one creature.
class MonsterController : public Component {
    // TODO(battle): following, fighting and the preview stage.
public:
    /// The squared distance to the player below which a follower stands still.
    float followDistance = 0.5f;
    float minFollowSpeed = 1;
    /// The speed factor for each unit of squared distance.
    float maxFollowSpeed = 2;
    float adjustedSpeed = 1;

    void StartFollow() {}
    void UpdateInput(const Vec3&) {}
};

}  // namespace vx
