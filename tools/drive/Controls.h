#pragma once

#include "drive/Driver.h"
#include "engine/canvas/CanvasProbe.h"

/// Working the interface the way a player does: by touches, which go through the real hit test.
namespace vx::drive {

/// Whether a touch in the middle of the control would reach it.
bool IsReachable(const CanvasProbe::Entry& control);
/// Taps the middle of a control. Throws when it is covered.
void Press(Driver& driver, const CanvasProbe::Entry& control);

/// Where a finger lands on the joystick and where it then rests, for a tilt with x right and y up.
struct StickDrag {
    Vec2 from;
    Vec2 to;
};
/// Nothing when no joystick is shown or it is covered.
std::optional<StickDrag> PlanStickDrag(Vec2 tilt);
/// Holds the joystick tilted for a while. False when it is not there to be touched.
bool HoldStick(Driver& driver, Vec2 tilt, double seconds);

}  // namespace vx::drive
