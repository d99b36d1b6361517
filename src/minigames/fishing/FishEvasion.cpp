/*
 * Moves the fish towards a random height, rests it for a random while and then picks the next one.
 * Each frame closes a share of the gap, so a dart starts fast and slows as it nears. The waiting
 * flag keeps the update from starting a second wait during the first.
 */
#include "minigames/fishing/FishEvasion.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/routine/Routine.h"

namespace vx {

VX_REGISTER(FishEvasion);

void FishEvasion::Describe(Fields& f) {
    f.Add("moveSpeed", moveSpeed);
    f.Add("maxWaitTime", maxWaitTime);
    f.Add("minWaitTime", minWaitTime);
    f.Add("step", step);
    f.Add("maxUp", maxUp);
    f.Add("maxDown", maxDown);
}

float FishEvasion::Destination(float y, int steps) const {
    // From y = 200, three steps give 350, which the default limit cuts to 270.
    return std::clamp(y + STEP_HEIGHT * static_cast<float>(steps), maxDown, maxUp);
}

void FishEvasion::NewDestination() {
    const Vec2 at = RectTransform::Of(GetObject()).AnchoredPosition();
    currentDestination = {at.x, Destination(at.y, Random::Shared().Range(-step, step))};
}

void FishEvasion::OnEnable() {
    // If a wait was cut off, its flag would stay set and the fish would never leave its next stop.
    waiting = false;
    NewDestination();
}

void FishEvasion::OnUpdate() {
    RectTransform& rect = RectTransform::Of(GetObject());
    const Vec2 at = rect.AnchoredPosition();
    // At speed 3 a frame of half a second gives 1.5, which unclamped would carry the fish past its
    // goal.
    const float share = std::clamp(moveSpeed * Time::Delta(), 0.0f, 1.0f);
    rect.SetAnchoredPosition(at + (currentDestination - at) * share);
    if (!waiting && glm::length(currentDestination - rect.AnchoredPosition()) < ARRIVED) StartRoutine(IEWait());
}

Routine FishEvasion::IEWait() {
    waiting = true;
    co_await Seconds(Random::Shared().Range(minWaitTime, maxWaitTime));
    waiting = false;
    NewDestination();
}

}  // namespace vx
