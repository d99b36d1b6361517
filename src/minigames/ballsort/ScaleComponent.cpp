/*
 * Queues local-scale tweens and steps them by the frame's delta time. Each call returns the
 * component, so tweens can be chained, with a replacing call first and appending ones after it.
 */
#include "minigames/ballsort/ScaleComponent.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ScaleComponent);

ScaleComponent& ScaleComponent::scaleTo(float x, float y, float z, float time, int ease) {
    listInfo.clear();
    return thenScaleTo(x, y, z, time, ease);
}

ScaleComponent& ScaleComponent::scaleBy(float x, float y, float z, float time, int ease) {
    listInfo.clear();
    return thenScaleBy(x, y, z, time, ease);
}

ScaleComponent& ScaleComponent::thenScaleTo(float x, float y, float z, float time, int ease) {
    // The scale handed over is the one at this call, not the end of an earlier queued tween.
    AnimQueue::Push(listInfo, AnimInfo::scaleInfo(), GetObject().LocalScale(), {x, y, z}, false, time, ease);
    return *this;
}

ScaleComponent& ScaleComponent::thenScaleBy(float x, float y, float z, float time, int ease) {
    // The true marks the three values as relative to the scale, where thenScaleTo passes false.
    AnimQueue::Push(listInfo, AnimInfo::scaleInfo(), GetObject().LocalScale(), {x, y, z}, true, time, ease);
    return *this;
}

void ScaleComponent::stopAll() {
    listInfo.clear();
    endAction = nullptr;
}

void ScaleComponent::OnUpdate() {
    AnimQueue::Step(
        listInfo, endAction, Time::Delta(), [this] { return GetObject().LocalScale(); },
        [this](const Vec3& v) { GetObject().SetLocalScale(v); });
}

}  // namespace vx
