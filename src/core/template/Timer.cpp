/*
 * Delays a task by wrapping it in a routine of its owner; a zero delay bypasses the routine and
 * returns an empty handle.
 */
#include "core/template/Timer.h"

namespace vx {
namespace {

Routine RunAfter(Wait wait, Action task) {
    co_await wait;
    Call(task);
}

}  // namespace

RoutineHandle Timer::Schedule(Component* owner, float delay, Action task, bool update) {
    if (delay != 0) return owner->StartRoutine(RunAfter(update ? RealSeconds(delay) : Seconds(delay), std::move(task)));
    Call(task);
    return {};
}

}  // namespace vx
