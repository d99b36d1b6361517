#pragma once

#include <concepts>
#include <functional>

namespace vx {

/// The steps of a frame, in order. Those from FixedBegin to Physics repeat once for every fixed step that is due.
enum class Phase {
    Input,
    Loads,
    FixedBegin,
    FixedUpdate,
    FixedTweens,
    Physics,
    Interpolation,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    EndOfFrame,
    Destruction,
};

namespace detail {

template <class T>
inline T* service = nullptr;

void AddService(std::function<void()> destroy, std::function<void(Phase)> run);

}  // namespace detail

/// The running engine's one T, made on first use and destroyed with the engine, so nothing leaks from one test into
/// the next. Use it instead of a static variable. A T with `void Run(Phase)` is called at every phase of the frame.
template <class T>
T& Service() {
    T*& instance = detail::service<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        std::function<void(Phase)> run;
        if constexpr (requires { instance->Run(Phase::Input); })
            run = [](Phase phase) { detail::service<T>->Run(phase); };
        detail::AddService([] { delete detail::service<T>, detail::service<T> = nullptr; }, std::move(run));
    }
    return *instance;
}

/// The engine's T if it has been made, else null. For destructors, which may run after it is gone.
template <class T>
T* FindService() {
    return detail::service<T>;
}

}  // namespace vx
