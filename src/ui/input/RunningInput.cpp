/*
 * Eases a steering value towards the touch field's movement, and drops it to zero once the finger
 * lifts.
 */
#include "ui/input/RunningInput.h"

#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "ui/input/FixedTouchField.h"

namespace vx {

namespace {

constexpr float SMOOTHING_RATE = 5;

struct Steering {
    bool canControl = true;
};

}  // namespace

VX_REGISTER(RunningInput);

bool& RunningInput::CanControl() {
    return Service<Steering>().canControl;
}

void RunningInput::Describe(Fields& f) {
    f.Add("moveType", moveType);
    f.Add("moveAxisDeadZone", moveAxisDeadZone);
    f.Require("fixedTouchField", fixedTouchField);
}

void RunningInput::UpdateInput() {
    // While control is off the value is frozen, not cleared.
    if (!CanControl() || !IsLive()) return;
    // At 0.02 s a frame the factor is 0.1, so a steady movement of 3 gives 0.3, then 0.57.
    const float smoothed = Lerp(_distanceX, fixedTouchField->TouchDist().x, Time::Delta() * SMOOTHING_RATE);
    _distanceX = fixedTouchField->IsPressed() ? smoothed : 0;
}

}  // namespace vx
