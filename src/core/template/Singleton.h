#pragma once

#include "engine/scene/World.h"

namespace vx {

/// A component of which one serves the whole game. A scene places it; a second copy removes itself with its object.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Empty when no loaded scene holds an active T. It never creates one.
    static Ref<T> Instance() {
        if (!Registered()) Registered() = World::Find<T>();
        return Registered();
    }

    /// Whether an instance is registered now. It looks for none.
    static bool CheckIfExist() { return static_cast<bool>(Registered()); }

protected:
    /// These stand in for OnCreate and OnDestroy, and run only on the copy that serves.
    virtual void OnCreatedSingleton() {}
    virtual void OnDestroySingleton() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Registered() { return Service<Slot>().instance; }

    void OnCreate() final {
        Object& object = this->GetObject();
        if (Registered() && Registered().Get() != this) {
            Log::Info("{} already serves; removing {}", Registered()->GetObject().FullName(), object.FullName());
            object.SetActive(false);
            return object.Destroy();
        }
        Registered() = static_cast<T*>(this);
        OnCreatedSingleton();
    }

    void OnDestroy() final {
        if (Registered().Get() != this) return;
        Registered() = nullptr;
        OnDestroySingleton();
    }
};

}  // namespace vx
