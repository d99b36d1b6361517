#pragma once

#include "world/scene/RoamingState.h"

namespace vx {

class MonsterController;

/// The player walks or rides, with a creature at heel.
class BasicMovementState : public RoamingState {
public:
    void OnBegin() override;
    void OnUpdate() override;
    void OnRefresh() override;

protected:
    /// How the follower keeps up. Distances are squared.
    struct Following {
        /// Nearer than this, it stands still.
        float distance;
        float minSpeed;
        float speedPerDistance;
    };

    virtual void StartMovement(PlayerController& player);
    virtual Following FollowingOf(const MonsterController& follower) const;

private:
    Ref<MonsterController> _monsterFollow;
};

}  // namespace vx
