#pragma once

#include "engine/scene/Component.h"
#include "minigames/ballsort/AnimInfo.h"

namespace vx {

/// Tweens its object's Euler angles through a queue, as MoveComponent does its position.
class RotateComponent : public Component {
public:
    std::vector<AnimInfo> listRotateInfo;
    Action endAction;

    RotateComponent& rotateTo(float x, float y, float z, float time, int ease = 0);
    RotateComponent& rotateBy(float x, float y, float z, float time, int ease = 0);
    RotateComponent& thenRotateTo(float x, float y, float z, float time, int ease = 0);
    RotateComponent& thenRotateBy(float x, float y, float z, float time, int ease = 0);
    void stopAll();
    void setEndAction(Action action) { endAction = std::move(action); }

private:
    void OnUpdate() override;
};

}  // namespace vx
