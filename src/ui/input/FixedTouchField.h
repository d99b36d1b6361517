#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Event.h"

namespace vx {

/// Turns a finger that drags over its rectangle into a distance for each frame.
class FixedTouchField : public CanvasElement, public PointerHandler {
public:
    /// Multiplies every position.
    float adjusted = 0.1f;
    Event pointerDown;
    Event pointerUp;
    /// Raised every frame while it is pressed.
    Event pointerHold;

    void Describe(Fields& f) override;

    bool IsPressed() const { return _pressed; }
    /// This frame's movement; zero when it is not pressed.
    Vec2 TouchDist() const { return _touchDist; }
    /// The last movement measured while it was pressed.
    Vec2 LastTouchDist() const { return _lastTouchDist; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;

private:
    void OnUpdate() override;
    void OnDisable() override;

    Vec2 _touchDist{0};
    Vec2 _lastTouchDist{0};
    Vec2 _pointerOld{0};
    int _pointerId = 0;
    bool _pressed = false;
};

}  // namespace vx
