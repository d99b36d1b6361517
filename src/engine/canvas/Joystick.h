#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Event.h"

namespace vx {

class RectTransform;

/// A thumb stick whose touch area is its object's rectangle. The arrow keys tilt it too, unless it is covered.
class Joystick final : public CanvasElement, public PointerHandler {
public:
    /// The ring, and the knob, which is centred in it.
    Ref<RectTransform> base;
    Ref<RectTransform> knob;
    /// Whether the ring jumps to the finger, and goes back when it lifts.
    bool floating = true;
    /// How far the knob travels, in reference pixels.
    float radius = 110;
    /// The share of the radius within which it reads zero.
    float deadZone = 0.1f;
    /// Raised for fingers and keys alike.
    Event onPress;
    Event onRelease;

    void Describe(Fields& f) override;

    /// X right and y up, of length at most 1; zero when released or hidden.
    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _driver != Driver::None; }
    /// The middle of the ring, in screen pixels.
    Vec2 ScreenCenter() const;

    bool DragsAtOnce() const override { return true; }
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override;

private:
    enum class Driver { None, Finger, Keys };

    void OnUpdate() override;
    void OnDisable() override { Release(); }
    bool IsReachable() const;
    void Grab(Driver driver);
    void Tilt(Vec2 tilt);
    void Release();

    Driver _driver = Driver::None;
    Vec2 _direction{0};
    Vec2 _restPosition{0};
    double _nextCoverCheck = 0;
};

}  // namespace vx
