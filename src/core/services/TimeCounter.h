#pragma once

#include "core/template/AutoSingleton.h"

namespace vx {

/// What the two clocks share: they are made on first use, outlive scene loads, and tick their listeners every
/// T::TIME_DELAY_COUNTER seconds of real time, whatever the time scale.
template <class T, class Value>
class TimeCounter : public AutoSingleton<T> {
public:
    /// A listener first hears the next tick. It drops out when its owner is destroyed.
    template <class Owner, class Listener>
    void AddEventCounterCallBack(Owner* owner, Listener listener) {
        _listeners.Add(owner, std::move(listener));
    }

    template <class Owner, class Method>
    void RemoveEventCounterCallBack(Owner* owner, Method method) {
        _listeners.Remove(owner, method);
    }

private:
    /// What a tick tells the listeners.
    virtual Value TakeReading() = 0;

    void OnCreatedSingleton() override { this->GetObject().Persist(); }
    void OnEnable() override { this->StartRoutine(RunTicks()); }

    void OnDisable() override {
        this->StopAllRoutines();
        _listeners.Clear();
    }

    Routine RunTicks() {
        for (;;) {
            _listeners.Raise(TakeReading());
            co_await RealSeconds(T::TIME_DELAY_COUNTER);
        }
    }

    Callbacks<Value> _listeners;
};

}  // namespace vx
