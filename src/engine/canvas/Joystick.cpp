/*
 * Turns a finger's drag or the direction keys into one tilt. Both go through Grab, Tilt and
 * Release, and `_driver` records which of them holds the stick. A finger takes precedence: while
 * it drags, OnUpdate leaves the keys unread.
 */
#include "engine/canvas/Joystick.h"

#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"

namespace vx {
namespace {

constexpr double COVER_CHECK_SECONDS = 0.1;

}  // namespace

VX_REGISTER(Joystick);

void Joystick::Describe(Fields& f) {
    f.Require("base", base);
    f.Require("knob", knob);
    f.Add("floating", floating);
    f.Add("radius", radius);
    f.Add("deadZone", deadZone);
    f.Add("onPress", onPress);
    f.Add("onRelease", onRelease);
}

Vec2 Joystick::ScreenCenter() const {
    return Canvas::ToScreen(GetObject(), base->WorldCenter());
}

void Joystick::OnDragBegin(const Pointer& pointer) {
    // Has to come before the base moves, since Grab notes the place to which Release returns it.
    Grab(Driver::Finger);
    if (!floating || !IsHeld()) return;
    const Vec2 under = Canvas::ScreenToLocal(*base->GetObject().Parent(), pointer.position);
    base->GetObject().SetLocalPosition(Vec3(under - base->LocalRect().Center(), 0));
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (_driver != Driver::Finger) return;
    // A finger 30 to the right of the middle with a radius of 60 tilts by 0.5.
    Tilt((Canvas::ScreenToLocal(base->GetObject(), pointer.position) - base->LocalRect().Center()) / radius);
}

void Joystick::OnDragEnd(const Pointer&) {
    Release();
}

void Joystick::OnUpdate() {
    if (_driver == Driver::Finger) return;
    const Vec2 keys = Service<Input>().keyDirection;
    if (keys == Vec2(0)) {
        // Lets the next key press be checked at once.
        _nextCoverCheck = 0;
        return Release();
    }
    // Each check builds and searches the list of screen items, so its answer stands for a tenth of
    // a second. Keys held down lose the stick when something covers it and regain it afterwards.
    if (Time::RealNow() >= _nextCoverCheck) {
        _nextCoverCheck = Time::RealNow() + COVER_CHECK_SECONDS;
        IsReachable() ? Grab(Driver::Keys) : Release();
    }
    if (IsHeld()) Tilt(keys);
}

bool Joystick::IsReachable() const {
    return CanvasProbe::Hit(ScreenCenter()) == &GetObject();
}

void Joystick::Grab(Driver driver) {
    // A finger that takes over from the keys neither raises onPress again nor overwrites the rest
    // position.
    if (std::exchange(_driver, driver) != Driver::None) return;
    _restPosition = base->AnchoredPosition();
    onPress.Raise();
}

void Joystick::Tilt(Vec2 tilt) {
    // Two keys at once, (1, 1), become about (0.71, 0.71), so diagonals are no faster.
    if (glm::length(tilt) > 1) tilt = Normalized(tilt);
    // Within the dead zone the direction is zero, yet the knob still follows the tilt.
    _direction = glm::length(tilt) > deadZone ? tilt : Vec2(0);
    knob->SetAnchoredPosition(tilt * radius);
}

void Joystick::Release() {
    // Repeated calls do nothing. Listeners hear of the release after the knob and base are back at
    // rest.
    if (std::exchange(_driver, Driver::None) == Driver::None) return;
    Tilt(Vec2(0));
    base->SetAnchoredPosition(_restPosition);
    onRelease.Raise();
}

}  // namespace vx
