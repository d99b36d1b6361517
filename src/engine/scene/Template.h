#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Json;

/// The objects of a template file. They stand outside the world, so no hook ever runs on them.
class ObjectTree : public Resource {
public:
    static constexpr std::string_view EXTENSION = ".template";
    static std::shared_ptr<ObjectTree> Load(const std::string& bytes);
    /// Builds a template whose includes are already expanded. With `checking`, all that it names must exist and every
    /// component is validated.
    static std::shared_ptr<ObjectTree> Parse(const Json& json, bool checking = false);

    std::unique_ptr<Object> root;
};

/// Copies an object with all below it: poses, switches and described fields. References into the tree follow the
/// copy. It stands outside the world until an object adopts it.
std::unique_ptr<Object> Clone(const Object& original);

/// Puts a copy under `parent`, or at the top of the active scene, with the original's local pose.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// The same at a world pose, which is set before any hook runs.
Object& Instantiate(const Object& original, const Vec3& position, const Quat& rotation, Object* parent = nullptr);

/// The object itself, or its component T.
template <class T>
T& RootAs(Object& root) {
    if constexpr (std::same_as<T, Object>) {
        return root;
    } else {
        return root.Require<T>();
    }
}

/// Names a template whose root has a component T. It is loaded on first use.
template <class T = Object>
class Template {
public:
    Template() = default;
    explicit Template(std::string id) : _tree(std::move(id)) {}
    Template(Asset<ObjectTree> tree) : _tree(std::move(tree)) {}
    template <class U>
    explicit(!std::same_as<T, Object>) Template(const Template<U>& other) : _tree(other.Tree()) {}

    const std::string& Id() const { return _tree.Id(); }
    const Asset<ObjectTree>& Tree() const { return _tree; }
    explicit operator bool() const { return static_cast<bool>(_tree); }
    bool operator==(const Template&) const = default;

    /// The authored values, to be looked at without making a copy.
    const T& Prototype() const { return RootAs<T>(*_tree->root); }
    const T* operator->() const { return &Prototype(); }

    T& Instantiate(Object* parent = nullptr) const { return RootAs<T>(vx::Instantiate(*_tree->root, parent)); }
    T& Instantiate(const Vec3& position, const Quat& rotation, Object* parent = nullptr) const {
        return RootAs<T>(vx::Instantiate(*_tree->root, position, rotation, parent));
    }

private:
    Asset<ObjectTree> _tree;
};

}  // namespace vx
