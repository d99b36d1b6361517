/*
 * Finds where a control or the joystick lies on the canvas, checks with the hit test that a touch
 * would arrive there, and sends it through the driver. Canvas positions are flipped into window
 * pixels only at the last moment, since the hit test works in canvas positions.
 */
#include "drive/Controls.h"

#include "base/Error.h"
#include "engine/input/Screen.h"

namespace vx::drive {

bool IsReachable(const CanvasProbe::Entry& control) {
    return CanvasProbe::Hit(control.visibleRect.Center()) == control.object.Get();
}

void Press(Driver& driver, const CanvasProbe::Entry& control) {
    if (!IsReachable(control)) {
        const Object* cover = CanvasProbe::Hit(control.visibleRect.Center());
        if (cover) Fail("{} is covered by {}", control.path, cover->FullName());
        Fail("{} takes no touches", control.path);
    }
    driver.Tap(Screen::Flip(control.visibleRect.Center()));
}

std::optional<StickDrag> PlanStickDrag(Vec2 tilt) {
    const auto stick = CanvasProbe::FindJoystick();
    if (!stick || CanvasProbe::Hit(stick->center) != stick->object.Get()) return std::nullopt;
    // Longer tilts are cut to the rim and shorter ones kept: (3, 4) becomes (0.6, 0.8) of the
    // radius, while (0, 0.5) stays half way.
    const Vec2 reach = tilt / std::max(glm::length(tilt), 1.0f) * stick->radius;
    return StickDrag{Screen::Flip(stick->center), Screen::Flip(stick->center + reach)};
}

bool HoldStick(Driver& driver, Vec2 tilt, double seconds) {
    const auto drag = PlanStickDrag(tilt);
    if (!drag) return false;
    driver.TouchDown(drag->from);
    driver.TouchMove(drag->to);
    // The move has already run one frame with the stick tilted, so one second needs 59 more.
    driver.Wait(seconds - Driver::FRAME);
    driver.TouchUp(drag->to);
    return true;
}

}  // namespace vx::drive
