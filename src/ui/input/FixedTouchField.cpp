/*
 * Follows one finger from press to release and measures its scaled movement once per update.
 */
#include "ui/input/FixedTouchField.h"

#include "engine/canvas/Touches.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FixedTouchField);

void FixedTouchField::Describe(Fields& f) {
    f.Add("adjusted", adjusted);
    f.Add("pointerDown", pointerDown);
    f.Add("pointerUp", pointerUp);
    f.Add("pointerHold", pointerHold);
}

void FixedTouchField::OnPointerDown(const Pointer& pointer) {
    // Raised before the state changes, so listeners still see IsPressed as it was.
    pointerDown.Raise();
    _pressed = true;
    _pointerId = pointer.finger;
    // Scaled just as in OnUpdate; otherwise the first difference would be a jump.
    _pointerOld = pointer.position * adjusted;
}

void FixedTouchField::OnPointerUp(const Pointer&) {
    pointerUp.Raise();
    _pressed = false;
}

void FixedTouchField::OnUpdate() {
    _touchDist = Vec2(0);
    if (!_pressed) return;
    pointerHold.Raise();
    const std::optional<Vec2> finger = Touches::PositionOf(_pointerId);
    if (!finger) return;
    const Vec2 position = *finger * adjusted;
    // Stores the new position and subtracts the old: with `adjusted` at 0.1, a move from x 200 to
    // 230 gives 23 - 20 = 3.
    _lastTouchDist = _touchDist = position - std::exchange(_pointerOld, position);
}

void FixedTouchField::OnDisable() {
    _lastTouchDist = _touchDist = Vec2(0);
    _pressed = false;
}

}  // namespace vx
