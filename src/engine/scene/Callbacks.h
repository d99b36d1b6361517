#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Ref.h"

namespace vx {

/// An optional callback without arguments.
using Action = std::function<void()>;

/// Calls a callback when it is set. It is copied first, so it may replace itself: hence no reference.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback(std::forward<Args>(args)...);
}

/// A list of listeners, called in the order added. The same one may be added twice. The list may change while it is
/// raised: a listener added then waits for the next time, and one removed then is not called. The entries of an owner
/// that is an Entity drop out when it is destroyed; any other owner must remove its own.
template <class... Args>
class Callbacks {
public:
    /// Adds a method of the owner, or any callable that is to live as long as the owner (null: for good).
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->owner = Address(owner);
        if constexpr (std::derived_from<Owner, Entity>) entry->life = owner->Identity();
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            entry->method = KeyOf(listener);
            entry->call = [owner, listener](Args... args) { (owner->*listener)(args...); };
        } else {
            entry->call = std::move(listener);
        }
        Prune();
        _entries.push_back(std::move(entry));
    }

    void Add(std::function<void(Args...)> listener) { Add(static_cast<void*>(nullptr), std::move(listener)); }

    /// Removes the latest entry for that method of the owner, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if ((*entry)->owner != Address(owner) || (*entry)->method != KeyOf(method)) continue;
            (*entry)->removed = true;
            return Prune();
        }
    }

    template <class Owner>
    void RemoveAll(Owner* owner) {
        for (const auto& entry : _entries) entry->removed |= entry->owner == Address(owner);
        Prune();
    }

    void Clear() {
        for (const auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }

    bool HasListeners() const {
        return std::any_of(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->IsLive(); });
    }

    /// A listener that throws is logged and the others still run.
    void Raise(Args... args) const {
        for (const auto& entry : std::vector(_entries)) {
            if (entry->IsLive()) Log::Catch("callback", [&] { entry->call(args...); });
        }
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Entry {
        std::function<void(Args...)> call;
        const void* owner = nullptr;
        EntityId life;
        MethodKey method{};
        bool removed = false;

        bool IsLive() const { return !removed && (life == EntityId{} || Entity::Resolve(life)); }
    };

    template <class Owner>
    static const void* Address(Owner* owner) {
        if constexpr (std::derived_from<Owner, Entity>) return static_cast<const Entity*>(owner);
        return owner;
    }

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Prune() {
        std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace vx
