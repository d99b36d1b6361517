#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

/// Routines are coroutines that the frame loop resumes. Start one with Component::StartRoutine, or with StartTask when
/// it has no owner. It can `co_await`:
///   - NextFrame(), EndOfFrame(), Seconds(s), RealSeconds(s), Until(condition);
///   - another Routine or Task, which runs as a part of it and passes on its result or exception;
///   - any handle that has `IsDone()`, or a shared pointer to one: a started routine, a tween, a load.
/// Every wait but EndOfFrame lasts until the next frame at least. Waits due in one frame resume in the order begun.
///
/// Take parameters by value, and never make a lambda with captures a coroutine: its captures die with it.
/// g++ 12 destroys a lambda with owning captures, or a braced aggregate, twice when it is a temporary inside a
/// `co_await` expression. Give such an argument a name on the line before.
namespace vx {

class Fiber;

/// What a routine is waiting for. A plain value that can be kept and used again.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Tests the condition once a frame.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: the routine's locals stay alive");
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

template <class T>
class Task;

namespace detail {

struct PromiseBase {
    struct Suspension {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    template <class T>
    struct Nested : Suspension {
        explicit Nested(Task<T>& task) : task(&task) {}
        T await_resume() const { return task->TakeResult(); }
        Task<T>* task;
    };

    Suspension initial_suspend() const noexcept { return {}; }
    Suspension final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    Suspension await_transform(const Wait& wait);

    template <class T>
    Nested<T> await_transform(Task<T>&& task) {
        Enter(task._coroutine, task._coroutine.promise());
        return Nested<T>(task);
    }

    template <class Handle>
    requires requires(const Handle& handle) { handle.IsDone(); }
    Suspension await_transform(const Handle& handle) {
        return await_transform(Wait(Wait::Kind::Condition, 0, [handle] { return handle.IsDone(); }));
    }

    /// A null handle counts as done.
    template <class Handle>
    Suspension await_transform(const std::shared_ptr<Handle>& handle) {
        return await_transform(Wait(Wait::Kind::Condition, 0, [handle] { return !handle || handle->IsDone(); }));
    }

    void Enter(std::coroutine_handle<> coroutine, PromiseBase& promise) const;

    Fiber* fiber = nullptr;
    std::exception_ptr failure;
};

template <class T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() const {}
};

}  // namespace detail

/// A coroutine that gives a T. Nothing of it runs until it is started or awaited.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Task() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend detail::PromiseBase;
    friend Fiber;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    T TakeResult() {
        if (_coroutine.promise().failure) std::rethrow_exception(_coroutine.promise().failure);
        if constexpr (!std::is_void_v<T>) return std::move(*_coroutine.promise().result);
    }

    std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

/// A started routine. An empty handle is done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

    /// True once it has finished, failed or been stopped.
    bool IsDone() const;
    /// Ends it for good. A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Fiber> _fiber;
};

/// Starts a routine that has no owner and so lives until it ends. It runs to its first wait inside this call.
RoutineHandle StartTask(Routine routine);

}  // namespace vx
