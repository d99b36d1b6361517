/*
 * Runs a component's hooks as it goes live or stops being so, and ties its routines to its
 * lifetime. RefreshLive acts only on a change of state. Flags are set before their hook runs, so a
 * hook that leads back here is not run twice.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace vx {

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_object) RefreshLive();
}

void Component::Remove() {
    Service<World>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInHierarchy()) return {};
    const auto fiber = Scheduler::Prepare(std::move(routine), &typeid(*this));
    std::erase_if(_routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    // Noted before it first runs, so that a StopAllRoutines from inside it reaches it too.
    _routines.emplace_back(fiber);
    Service<Scheduler>().Resume(fiber);
    return RoutineHandle(fiber);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::RunHook(void (Component::*hook)()) {
    // The hook may destroy this component; the Ref tells whether it can still be named in the log.
    const Ref<Component> self = this;
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", self ? TypeName(typeid(*this)) + " on " + _object->FullName() : "hook", error.what());
    }
}

void Component::RunCreateHook() {
    if (IsActiveInHierarchy() && !std::exchange(_isCreated, true)) RunHook(&Component::OnCreate);
}

void Component::RunDestroyHook() {
    if (_isCreated && !std::exchange(_isDestroyed, true)) RunHook(&Component::OnDestroy);
}

void Component::RefreshLive() {
    RunCreateHook();
    // Worked out after OnCreate, which may itself have disabled the component or deactivated its
    // object.
    const bool live = _isEnabled && IsActiveInHierarchy();
    if (std::exchange(_isLive, live) == live) return;
    if (live) Service<World>().Enlist(*this);
    RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace vx
