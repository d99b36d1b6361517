/*
 * Keeps the tree of objects and drives the components in it. Enlist queues a component for its
 * start hook and for the ticks it uses, Run works through one phase, and doomed entities wait in a
 * list until the destruction phase. The lists hold Refs that are checked before use, because an
 * entity can be gone by the time its turn comes. Hooks may add to these lists while they are being
 * walked, so the loops go by index and not by iterator.
 */
#include "engine/scene/World.h"

namespace vx {
namespace {

// Searches depth first, an object's components before its children. An inactive object hides its
// whole branch, but a component's own switch is not looked at.
Component* FindBelow(const Object& object, const std::function<bool(Component&)>& matches) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    for (const auto& component : object.Components()) {
        if (matches(*component)) return component.get();
    }
    for (const auto& child : object.Children()) {
        if (Component* found = FindBelow(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

World::World() {
    // The root has no parent to make it active, and FindBelow would stop right here without this.
    _root._isActiveInHierarchy = true;
    // Has to be the first child: Persistent() is child 0, and ActiveScene() takes child 1 for a
    // scene.
    Object::Create("persistent", &_root);
}

Object& World::ActiveScene() {
    return _root.ChildCount() > 1 ? _root.Child(1) : Object::Create("untitled", &_root);
}

Component* World::FindActive(const std::function<bool(Component&)>& matches) {
    return FindBelow(_root, matches);
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Ref<Component>> listeners;
    // The match always says no, so the search visits every active component. Hooks run only after
    // the walk, as they may change the tree.
    FindActive([&](Component& component) {
        listeners.emplace_back(component);
        return false;
    });
    for (const auto& listener : listeners) {
        if (listener && listener->_isCreated) Log::Catch("device event", [&] { hook(*listener); });
    }
}

void World::SendFocus(bool hasFocus) {
    Broadcast([=](Component& component) { component.OnFocus(hasFocus); });
}

void World::SendPause(bool isPaused) {
    Broadcast([=](Component& component) { component.OnPause(isPaused); });
}

void World::SendLowMemory() {
    Broadcast(&Component::OnLowMemory);
}

void World::Enlist(Component& component) {
    if (!component._isStarted) _toStart.emplace_back(component);
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        // Skips ticks already listed or marked unused. With listed bits 001 and unused bits 100,
        // only tick 1 is added, and the listed bits become 011.
        if ((component._listedTicks | component._unusedTicks) & (1 << tick)) continue;
        component._listedTicks |= 1 << tick;
        _ticking[tick].emplace_back(component);
    }
}

void World::Run(Phase phase) {
    switch (phase) {
        case Phase::FixedUpdate: return RunTick(Component::FIXED_UPDATE, &Component::OnFixedUpdate);
        case Phase::Update: return RunTick(Component::UPDATE, &Component::OnUpdate);
        case Phase::LateUpdate: return RunTick(Component::LATE_UPDATE, &Component::OnLateUpdate);
        case Phase::Destruction: return DestroyDoomed();
        default: return;
    }
}

void World::RunStartHooks() {
    // The size is read anew each time, so a component enlisted by an OnStart is started in the
    // same pass.
    for (std::size_t i = 0; i < _toStart.size(); ++i) {
        Component* component = _toStart[i].Get();
        // One that is not live leaves the queue with _isStarted still false, so Enlist can queue
        // it again. The flag is set before the hook, so a second entry does nothing.
        if (component && component->_isLive && !std::exchange(component->_isStarted, true)) {
            component->RunHook(&Component::OnStart);
        }
    }
    _toStart.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*hook)()) {
    RunStartHooks();
    auto& list = _ticking[tick];
    // The count is fixed up front: what a hook enlists now waits for the next run of this tick.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->_isLive && component->_isStarted) component->RunHook(hook);
    }
    // Entries are removed only after the loop, which goes by index. Clearing the bit lets Enlist
    // list the component again later.
    std::erase_if(list, [bit = 1 << tick](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        if (component->_isLive && !(component->_unusedTicks & bit)) return false;
        component->_listedTicks &= ~bit;
        return true;
    });
}

void World::DestroyDoomed() {
    // What a destroy hook dooms is appended and handled in this same pass. An entry that is
    // already gone fails both casts and is skipped.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (auto* object = dynamic_cast<Object*>(_doomed[i].Get())) {
            object->DestroyNow();
        } else if (auto* component = dynamic_cast<Component*>(_doomed[i].Get())) {
            component->SetEnabled(false);
            component->RunDestroyHook();
            auto& siblings = component->_object->_components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Ownership is moved out first, so the destructor runs when the list of siblings is
            // whole again.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
    }
    _doomed.clear();
}

void World::Clear() {
    // Scenes go before the persistent managers that their hooks may still call.
    do {
        while (_root.ChildCount() > 1) _root.Children().back()->DestroyNow();
        // One persistent object per round, then the scenes are checked again, since a hook may
        // have made new objects. The holder itself stays.
        if (Persistent().ChildCount() > 0) Persistent().Children().back()->DestroyNow();
    } while (_root.ChildCount() > 1 || Persistent().ChildCount() > 0);
}

}  // namespace vx
