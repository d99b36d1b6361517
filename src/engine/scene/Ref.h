#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace vx {

/// Names one entity and is never given to another.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

/// Anything that a Ref can point at: objects, components, and plain classes that own callbacks or tweens.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Identity() const { return _id; }
    /// The entity, or null when it has been destroyed.
    static Entity* Resolve(EntityId id);

private:
    EntityId _id;
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

namespace detail {
[[noreturn]] void FailEmptyRef(const std::type_info& pointerType);
}

/// A reference that owns nothing and reads as empty once its target is destroyed. Using an empty one throws, which the
/// engine logs, ending that hook or routine. T may be only forward-declared where a Ref is a member.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? target->Identity() : EntityId{}) {}
    Ref(T& target) : _id(target.Identity()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : _id(other.Identity()) {}

    T* Get() const { return static_cast<T*>(Entity::Resolve(_id)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get()) return *target;
        detail::FailEmptyRef(typeid(T*));
    }

    explicit operator bool() const { return Entity::Resolve(_id) != nullptr; }
    bool operator==(const Ref& other) const { return Entity::Resolve(_id) == Entity::Resolve(other._id); }
    EntityId Identity() const { return _id; }

private:
    EntityId _id;
};

}  // namespace vx
