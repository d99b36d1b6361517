#pragma once

#include "engine/scene/Component.h"
#include "minigames/ballsort/AnimInfo.h"

namespace vx {

/// Tweens its object's local scale through a queue, as MoveComponent does its position.
class ScaleComponent : public Component {
public:
    std::vector<AnimInfo> listInfo;
    Action endAction;

    ScaleComponent& scaleTo(float x, float y, float z, float time, int ease = 0);
    ScaleComponent& scaleBy(float x, float y, float z, float time, int ease = 0);
    ScaleComponent& thenScaleTo(float x, float y, float z, float time, int ease = 0);
    ScaleComponent& thenScaleBy(float x, float y, float z, float time, int ease = 0);
    void stopAll();
    void setEndAction(Action action) { endAction = std::move(action); }

private:
    void OnUpdate() override;
};

}  // namespace vx
