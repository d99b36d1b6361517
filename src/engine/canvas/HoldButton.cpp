/*
 * Adds a timer to the button's press: a press that is accepted starts the hold, OnUpdate repeats
 * it, and OnPointerUp ends it.
 */
#include "engine/canvas/HoldButton.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(HoldButton);

void HoldButton::Describe(Fields& f) {
    Button::Describe(f);
    f.Add("onDown", onDown);
    f.Add("onHold", onHold);
    f.Add("onUp", onUp);
    f.Add("delay", delay);
    f.Add("interval", interval);
}

void HoldButton::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    _isHolding = IsPressed();
    _nextRepeat = Time::RealNow() + delay;
    if (_isHolding) onDown.Raise();
}

void HoldButton::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    // The exchange lets onUp be raised once, even if the finger lifts after OnUpdate has already
    // ended the hold.
    if (std::exchange(_isHolding, false)) onUp.Raise();
}

void HoldButton::OnUpdate() {
    if (!_isHolding) return;
    if (!IsPressed() || !Answers()) return OnPointerUp({});
    if (Time::RealNow() < _nextRepeat) return;
    // Missed repeats aren't made up in a burst. One due at 1.0 but raised at 1.5 puts the next at
    // 1.5, not 1.1.
    _nextRepeat = std::max(_nextRepeat + interval, Time::RealNow());
    onHold.Raise();
}

}  // namespace vx
