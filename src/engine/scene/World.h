#pragma once

#include <array>
#include <functional>

#include "engine/Service.h"
#include "engine/scene/Component.h"

namespace vx {

/// The tree of all objects. The children of its root are the holder of the persistent objects and the loaded scenes.
/// It calls the repeating hooks and carries out destruction.
class World {
public:
    World();

    Object& Root() { return _root; }
    Object& Persistent() { return _root.Child(0); }
    /// The scene last loaded alone. New objects without a parent go here.
    Object& ActiveScene();

    /// The first T on an active object, or null. It walks the whole world: keep the result.
    template <class T>
    static T* Find() {
        return dynamic_cast<T*>(
            Service<World>().FindActive([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
    }

    /// Pass on what the device reports.
    void SendFocus(bool hasFocus);
    void SendPause(bool isPaused);
    void SendLowMemory();

    void Run(Phase phase);
    /// Destroys every object at once.
    void Clear();

private:
    friend class Component;
    friend class Object;

    Component* FindActive(const std::function<bool(Component&)>& matches);
    void Broadcast(const std::function<void(Component&)>& hook);
    void Enlist(Component& component);
    void DestroyLater(Entity& entity) { _doomed.emplace_back(entity); }
    void RunStartHooks();
    void RunTick(Component::Tick tick, void (Component::*hook)());
    void DestroyDoomed();

    Object _root{""};
    std::vector<Ref<Component>> _toStart;
    std::array<std::vector<Ref<Component>>, Component::TICK_COUNT> _ticking;
    std::vector<Ref<Entity>> _doomed;
};

}  // namespace vx
