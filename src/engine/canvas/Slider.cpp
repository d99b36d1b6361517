/*
 * Keeps a number within a range: SetValue rounds, clamps, stores and draws it, then raises the
 * event, and both OnDrag and SetRange end in SetValue.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Slider);

void Slider::Describe(Fields& f) {
    Control::Describe(f);
    f.Add("fill", fill);
    f.Add("handle", handle);
    f.Add("wholeNumbers", wholeNumbers);
    f.Add("min", _min);
    f.Add("max", _max);
    f.Add("value", _value);
    f.Operation("SetValue", this, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    if (wholeNumbers) value = std::nearbyint(value);
    // Clamping after rounding lets a fractional bound win. A NaN fails the test and becomes
    // `_min`.
    value = value > _min ? std::min(value, _max) : _min;
    const bool isChange = std::exchange(_value, value) != value;
    // Drawn even when the value stays, since SetRange may have changed its share.
    Show();
    if (isChange) onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!Answers()) return;
    const Object& track = *handle->GetObject().Parent();
    const Rect rect = RectTransform::RectOf(&track);
    // On a track from 0 to 200, a finger at 50 gives 2.5 in a range from 0 to 10.
    SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, Canvas::ScreenToLocal(track, pointer.position).x)));
}

void Slider::Show() const {
    const float share = InverseLerp(_min, _max, _value);
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({{share, handle->Anchors().min.y}, {share, handle->Anchors().max.y}});
}

}  // namespace vx
