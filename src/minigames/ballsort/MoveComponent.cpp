/*
 * Fills a queue of position tweens that OnUpdate steps by the frame's delta time, reading and
 * writing the object's position through two callbacks.
 */
#include "minigames/ballsort/MoveComponent.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MoveComponent);

MoveComponent& MoveComponent::moveTo(float x, float y, float z, float time, int ease) {
    listMoveInfo.clear();
    return thenMoveTo(x, y, z, time, ease);
}

// The curve goes into the info before Push takes it over; the ease number passed with it is 0.
MoveComponent& MoveComponent::moveTo(float x, float y, float z, float time, AnimInfo::Curve curve) {
    listMoveInfo.clear();
    AnimInfo info = AnimInfo::moveInfo();
    info.curve = std::move(curve);
    AnimQueue::Push(listMoveInfo, std::move(info), Position(), {x, y, z}, false, time, 0);
    return *this;
}

// The position handed to Push is the one at this call, not where an earlier queued move will end.
MoveComponent& MoveComponent::thenMoveTo(float x, float y, float z, float time, int ease) {
    AnimQueue::Push(listMoveInfo, AnimInfo::moveInfo(), Position(), {x, y, z}, false, time, ease);
    return *this;
}

void MoveComponent::stopAll() {
    listMoveInfo.clear();
    endAction = nullptr;
}

void MoveComponent::OnUpdate() {
    AnimQueue::Step(
        listMoveInfo, endAction, Time::Delta(), [this] { return Position(); },
        [this](const Vec3& v) { GetObject().SetPosition(v); });
}

}  // namespace vx
