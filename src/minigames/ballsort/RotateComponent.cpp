/*
 * Queues Euler-angle tweens and steps them by the frame's delta time, writing the object's local
 * rotation. The replacing calls empty the queue and then hand over to their appending twins, so
 * both kinds queue a tween in the same way.
 */
#include "minigames/ballsort/RotateComponent.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(RotateComponent);

RotateComponent& RotateComponent::rotateTo(float x, float y, float z, float time, int ease) {
    listRotateInfo.clear();
    return thenRotateTo(x, y, z, time, ease);
}

RotateComponent& RotateComponent::rotateBy(float x, float y, float z, float time, int ease) {
    listRotateInfo.clear();
    return thenRotateBy(x, y, z, time, ease);
}

RotateComponent& RotateComponent::thenRotateTo(float x, float y, float z, float time, int ease) {
    // The false marks the angles as a target; thenRotateBy passes true for an offset.
    AnimQueue::Push(listRotateInfo, AnimInfo::rotateInfo(), GetObject().LocalEuler(), {x, y, z}, false, time, ease);
    return *this;
}

RotateComponent& RotateComponent::thenRotateBy(float x, float y, float z, float time, int ease) {
    AnimQueue::Push(listRotateInfo, AnimInfo::rotateInfo(), GetObject().LocalEuler(), {x, y, z}, true, time, ease);
    return *this;
}

// Clearing the queue alone would leave the end action set for later tweens.
void RotateComponent::stopAll() {
    listRotateInfo.clear();
    endAction = nullptr;
}

void RotateComponent::OnUpdate() {
    AnimQueue::Step(
        listRotateInfo, endAction, Time::Delta(), [this] { return GetObject().LocalEuler(); },
        [this](const Vec3& v) { GetObject().SetLocalEuler(v); });
}

}  // namespace vx
