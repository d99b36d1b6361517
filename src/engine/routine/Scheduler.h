#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/Service.h"
#include "engine/routine/Routine.h"

namespace vx {

/// One started routine together with the routines nested in it.
class Fiber {
public:
    Fiber(Routine routine, const std::type_info* ownerType);

    bool IsDone() const { return _isDone; }
    bool IsDue(bool atEndOfFrame);
    /// Runs on to the next wait or the end.
    void Resume();
    void Stop();

    void Enter(std::coroutine_handle<> coroutine, detail::PromiseBase& promise);
    void WaitFor(const Wait& wait);

private:
    void Report(const std::exception& error) const;

    std::optional<Routine> _root;
    /// The nested coroutines, outermost first.
    std::vector<std::coroutine_handle<>> _stack;
    std::optional<Wait> _wait;
    double _dueTime = 0;
    std::int64_t _waitFrame = 0;
    const std::type_info* _ownerType;
    bool _isRunning = false;
    bool _isDone = false;
};

/// Resumes the waiting routines.
class Scheduler {
public:
    /// Creates the fiber without running it, so that an owner can note it first.
    static std::shared_ptr<Fiber> Prepare(Routine routine, const std::type_info* ownerType);
    void Resume(const std::shared_ptr<Fiber>& fiber);
    void Run(Phase phase);
    void Clear();

private:
    std::vector<std::shared_ptr<Fiber>> _waiting;
};

}  // namespace vx
