/*
 * Runs coroutines as fibers, each a stack of nested coroutine handles of which the innermost is
 * resumed. A co_await records a wait on the fiber or pushes a nested coroutine, then suspends back
 * into Fiber::Resume, whose loop goes on until a wait is set or the stack is empty. Unfinished
 * fibers stay in the scheduler's list, from which Run resumes those that are due.
 */
#include "engine/routine/Scheduler.h"

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/scene/Ref.h"

namespace vx {
namespace {

/// Durations come as floats; without this, 0.1f would last a frame longer than six frames of 1/60 s.
constexpr double ROUNDING_SLACK = 1e-6;

}  // namespace

detail::PromiseBase::Suspension detail::PromiseBase::await_transform(const Wait& wait) {
    fiber->WaitFor(wait);
    return {};
}

void detail::PromiseBase::Enter(std::coroutine_handle<> coroutine, PromiseBase& promise) const {
    fiber->Enter(coroutine, promise);
}

Fiber::Fiber(Routine routine, const std::type_info* ownerType) : _root(std::move(routine)), _ownerType(ownerType) {
    Enter(_root->_coroutine, _root->_coroutine.promise());
}

void Fiber::Enter(std::coroutine_handle<> coroutine, detail::PromiseBase& promise) {
    promise.fiber = this;
    _stack.push_back(coroutine);
}

void Fiber::WaitFor(const Wait& wait) {
    _wait = wait;
    _waitFrame = Time::Frame();
    // Seconds(0.5) begun at 10.0 is due from 10.499999 on.
    _dueTime = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - ROUNDING_SLACK;
}

bool Fiber::IsDue(bool atEndOfFrame) {
    if (_isDone) return false;
    if (_wait->kind == Wait::Kind::EndOfFrame) return atEndOfFrame;
    // EndOfFrame was answered above, so it alone can come due in the frame it began.
    if (atEndOfFrame || _waitFrame == Time::Frame()) return false;
    if (_wait->kind == Wait::Kind::GameTime) return Time::Now() >= _dueTime;
    if (_wait->kind == Wait::Kind::RealTime) return Time::RealNow() >= _dueTime;
    if (_wait->kind == Wait::Kind::Frame) return true;

    bool holds = false;
    // Counts as running, so that a condition that stops its own fiber does not destroy the
    // coroutine frame it may refer to; the Stop below does that afterwards.
    _isRunning = true;
    try {
        holds = _wait->condition();
    } catch (const std::exception& error) {
        Report(error);
        _isDone = true;
    }
    _isRunning = false;
    if (_isDone) Stop();
    return holds && !_isDone;
}

void Fiber::Resume() {
    _wait.reset();
    _isRunning = true;
    while (!_stack.empty() && !_wait) {
        // Popping a finished coroutine lets its parent go on, which takes the result or rethrows
        // the failure.
        if (const auto innermost = _stack.back(); innermost.done()) {
            _stack.pop_back();
        } else {
            innermost.resume();
        }
    }
    _isRunning = false;
    try {
        // The root has no parent to take its failure, so it is rethrown and logged here.
        if (_stack.empty()) _root->TakeResult();
    } catch (const std::exception& error) {
        Report(error);
    }
    if (_isDone || _stack.empty()) Stop();
}

void Fiber::Stop() {
    _isDone = true;
    // A coroutine that is running cannot be destroyed: only the flag is set, and Resume or IsDue
    // calls this again.
    if (_isRunning) return;
    _stack.clear();
    _wait.reset();
    // Moved out first: the destructors of its locals may stop this fiber again.
    const std::optional<Routine> root = std::move(_root);
    _root.reset();
}

void Fiber::Report(const std::exception& error) const {
    Log::Error("{}: {}", _ownerType ? "routine of " + TypeName(*_ownerType) : "task", error.what());
}

std::shared_ptr<Fiber> Scheduler::Prepare(Routine routine, const std::type_info* ownerType) {
    return std::make_shared<Fiber>(std::move(routine), ownerType);
}

void Scheduler::Resume(const std::shared_ptr<Fiber>& fiber) {
    fiber->Resume();
    if (!fiber->IsDone()) _waiting.push_back(fiber);
}

void Scheduler::Run(Phase phase) {
    if (phase != Phase::Routines && phase != Phase::EndOfFrame) return;
    // Fibers that wait again are appended past count, so one that awaits EndOfFrame anew during
    // that phase is left for the next. Indices stay valid when the list grows, iterators would
    // not.
    for (std::size_t i = 0, count = _waiting.size(); i < count; ++i) {
        if (_waiting[i]->IsDue(phase == Phase::EndOfFrame)) Resume(std::exchange(_waiting[i], nullptr));
    }
    std::erase_if(_waiting, [](const auto& fiber) { return !fiber || fiber->IsDone(); });
}

void Scheduler::Clear() {
    for (const auto& fiber : std::exchange(_waiting, {})) fiber->Stop();
}

bool RoutineHandle::IsDone() const {
    const auto fiber = _fiber.lock();
    return !fiber || fiber->IsDone();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = _fiber.lock()) fiber->Stop();
}

RoutineHandle StartTask(Routine routine) {
    const auto fiber = Scheduler::Prepare(std::move(routine), nullptr);
    Service<Scheduler>().Resume(fiber);
    return RoutineHandle(fiber);
}

}  // namespace vx
