#pragma once

#include "engine/scene/Component.h"

namespace vx::Timer {

/// Runs the task after a delay in game time, or in real time when `update` is set; a delay of 0 runs it at once.
/// The wait is a routine of `owner`, so the task may use the owner freely: it never runs once that has been
/// deactivated, destroyed or has stopped its routines.
RoutineHandle Schedule(Component* owner, float delay, Action task, bool update = false);

}  // namespace vx::Timer
