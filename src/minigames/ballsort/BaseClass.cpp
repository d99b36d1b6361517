/*
 * Delays an action by a routine that owns it, waits the given seconds and then runs it.
 */
#include "minigames/ballsort/BaseClass.h"

#include "engine/fields/Fields.h"

namespace vx {

namespace {

Routine RunAfter(float time, Action action) {
    co_await Seconds(time);
    action();
}

}  // namespace

void BaseClass::doSmthAfter(float time, Action action) {
    StartRoutine(RunAfter(time, std::move(action)));
}

}  // namespace vx
