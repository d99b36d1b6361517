/*
 * Brings the image's fill to the value, either at once or at a constant speed that `SetValue`
 * works out and `OnUpdate` follows in real time.
 */
#include "engine/canvas/ProgressBar.h"

#include "engine/Time.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ProgressBar);

void ProgressBar::Describe(Fields& f) {
    f.Require("fill", fill);
    f.Add("value", _value);
    f.Add("animate", animate);
    f.Add("seconds", seconds);
    f.Operation("SetValue", this, &ProgressBar::SetValue);
}

void ProgressBar::OnFilled(const Component*) {
    fill->SetFillAmount(_value);
}

void ProgressBar::SetValue(float value) {
    // Written so that NaN, which fails the comparison, becomes 0 too.
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    // Going from 0.2 to 0.8 in 0.3 seconds gives a speed of 2 per second. Zero means that the fill
    // is set directly.
    _speed = animate && IsLive() && seconds > 0 ? std::abs(_value - fill->FillAmount()) / seconds : 0;
    if (_speed == 0) fill->SetFillAmount(_value);
}

void ProgressBar::OnUpdate() {
    if (_speed > 0) fill->SetFillAmount(MoveTowards(fill->FillAmount(), _value, _speed * Time::RealDelta()));
}

void ProgressBar::OnDisable() {
    if (fill) SetValue(_value);
}

}  // namespace vx
