#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace vx {

class Component;

/// What cameras show and rays hit is chosen by layer.
enum class Layer { Default, Ground, Water, Character, Preview, Canvas, Touchable, Studio };

/// A set of layers. In content: a list of their names.
struct LayerMask {
    unsigned bits = ~0u;

    static constexpr LayerMask Of(std::same_as<Layer> auto... layers) {
        return {(0u | ... | (1u << static_cast<int>(layers)))};
    }
    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
};

/// A node of the scene tree: a name, a pose, children and components. Its parent owns it.
/// Everything here also works on an inactive tree.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    /// An object outside the world, where no hook runs. Templates are made of these.
    explicit Object(std::string name);
    ~Object() override;

    /// Makes an empty, active object under `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// Destroys it and all below it at the end of the frame, after their disable hooks.
    void Destroy();
    /// Destroys it inside this call. Only for an object none of whose code is running.
    void DestroyNow();
    /// Whether it or an ancestor is about to be destroyed.
    bool IsDoomed() const;
    /// Moves it out of its scene, so that it outlives scene loads.
    void Persist();

    /// Its own switch.
    bool IsActive() const { return _isActive; }
    /// Whether it is in the world and it and all its ancestors are switched on.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// On a real change the hooks run inside this call, down the tree: all creation hooks, then all enable hooks.
    void SetActive(bool active);

    /// A top-level object's parent is its scene.
    Object* Parent() const { return _parent; }
    /// Makes it the last child of `parent`, or of the active scene.
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// Takes over an object from outside the world as the last child, running its hooks if it becomes active.
    Object& Adopt(std::unique_ptr<Object> child);
    /// Do not add, remove or reorder children while walking this.
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    /// The object at a path of child names such as "Panel/Title", or null.
    Object* Find(std::string_view path) const;
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped. On a canvas, later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The names from its scene down, joined by slashes.
    std::string FullName() const;

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a rotated child has an unevenly scaled parent.
    Vec3 Scale() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    /// Faces along a direction; a zero vector keeps the rotation.
    void SetForward(const Vec3& direction);
    void LookAt(const Vec3& point) { SetForward(point - Position()); }

    const Mat4& WorldMatrix() const;
    /// Changes whenever the world matrix may have, so that what is derived from it can be cached.
    std::uint32_t PoseVersion() const;
    Vec3 ToWorld(const Vec3& localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// Gives 0 along an axis that is scaled to nothing.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    /// Adds a component. On an active object its creation and enable hooks run inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like Get, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        FailMissing(typeid(T));
    }

    /// The first T here or below, depth first, inactive objects included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->template GetInChildren<T>();
        }
        return found;
    }

    /// The nearest T here or above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Every T here and below, depth first, inactive objects included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Walk([&](const Object& object) {
            for (const auto& component : object._components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    /// Visits this object and all below it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void Walk(Visitor&& visit) const {
        visit(const_cast<Object&>(*this));
        for (const auto& child : _children) child->Walk(visit);
    }

private:
    friend class Component;
    friend class World;

    [[noreturn]] void FailMissing(const std::type_info& type) const;
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void AnnounceNewParent(bool keptWorldPose);

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix{1};
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _hasMoved = true;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDoomed = false;
    bool _isBeingDestroyed = false;
};

}  // namespace vx
