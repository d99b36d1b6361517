#pragma once

#include "engine/scene/Component.h"
#include "minigames/ballsort/AnimInfo.h"

namespace vx {

/// Moves its object's world position through a queue of tweens, on game time, so it stops while the object is hidden.
/// The replacing operations drop the queue first; the `then` ones append.
class MoveComponent : public Component {
public:
    std::vector<AnimInfo> listMoveInfo;
    Action endAction;

    MoveComponent& moveTo(float x, float y, float z, float time, int ease = 0);
    /// `curve` multiplies the height at the eased progress.
    MoveComponent& moveTo(float x, float y, float z, float time, AnimInfo::Curve curve);
    MoveComponent& thenMoveTo(float x, float y, float z, float time, int ease = 0);
    MoveComponent& moveTo(const Vec3& p, float time, int ease = 0) { return moveTo(p.x, p.y, p.z, time, ease); }
    MoveComponent& thenMoveTo(const Vec3& p, float time, int ease = 0) { return thenMoveTo(p.x, p.y, p.z, time, ease); }
    /// Empties the queue and forgets the end action.
    void stopAll();
    /// Runs each time the queue runs empty, until replaced.
    void setEndAction(Action action) { endAction = std::move(action); }

private:
    void OnUpdate() override;
};

}  // namespace vx
