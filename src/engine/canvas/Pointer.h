#pragma once

#include "engine/math/Math.h"

namespace vx {

/// One finger on the screen; the mouse is finger 0. Positions are screen pixels from the bottom left.
struct Pointer {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement since the last event.
    Vec2 delta{0};
};

/// For a component on a canvas that answers to touches. Its object's rectangle becomes a touch target, and it also gets
/// the touches on the graphics below it that have no handler nearer to them.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every down while the component exists: also when it is hidden, or a drag takes the finger away.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const Pointer&) {}

    /// Asked of the pressed handler and then of those above it, once the finger has travelled a little. The first to
    /// agree gets the drag, and the press ends unless that is the pressed one.
    virtual bool WantsDrag(const Pointer&) const { return false; }
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// Follows every begin while the component exists.
    virtual void OnDragEnd(const Pointer&) {}
    /// Whether the drag begins with the press, as on a slider.
    virtual bool DragsAtOnce() const { return false; }

    /// Two fingers at or below it spread by `factor` about a screen point. The wheel is a pinch too.
    virtual bool WantsPinch() const { return false; }
    virtual void OnPinch(Vec2 /*center*/, float /*factor*/) {}
    /// Notches of the wheel over it, when nothing there wants a pinch. Returns whether it used them.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace vx
