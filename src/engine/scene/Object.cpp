/*
 * Keeps the scene tree: ownership, activation, destruction and world poses. A parent owns its
 * children, so moving an object passes its owning pointer from one list to another, then marks its
 * pose stale, tells the components and refreshes the active state, in that order. Whether an
 * object is active in the hierarchy is stored in each node and spread downwards at a change, while
 * world matrices are only marked stale and rebuilt when read. Hooks may destroy or move objects,
 * so destruction and activation hold components by Ref and check them again before use.
 */
#include "engine/scene/Object.h"

#include "base/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace vx {
namespace {

// Divides axis by axis, taking the fallback where the divisor is practically zero: (6, 4, 5) by
// (2, 0, 5) with fallback (1, 1, 1) gives (3, 1, 1).
Vec3 DivideOr(const Vec3& value, const Vec3& divisor, const Vec3& fallback) {
    Vec3 result;
    for (int i = 0; i < 3; ++i) result[i] = std::abs(divisor[i]) > 1e-12f ? value[i] / divisor[i] : fallback[i];
    return result;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    return (parent ? *parent : Service<World>().ActiveScene()).Adopt(std::make_unique<Object>(std::move(name)));
}

void Object::Destroy() {
    // The flag is set by the first call, so calling this again does not queue the object twice.
    if (!std::exchange(_isDoomed, true)) Service<World>().DestroyLater(*this);
}

void Object::DestroyNow() {
    // Stops a hook from starting the same destruction again. An object without a parent has no
    // list to be taken out of.
    if (_isBeingDestroyed || !_parent) return;
    _isDoomed = _isBeingDestroyed = true;
    const Ref<Object> self = this;
    // With the flag above set this works out as inactive, so the tree is switched off while it is
    // still linked and whole.
    RefreshActive();
    // A hook may have led to the destruction of this object, after which no member may be touched.
    if (!self) return;
    const std::vector<Component*> found = GetAllInChildren<Component>();
    // The pointers become Refs before the first hook runs, because a hook may destroy components
    // that come later in the list.
    for (const Ref<Component>& component : std::vector<Ref<Component>>(found.begin(), found.end())) {
        // An earlier hook may have taken it out of this tree, as the pool does.
        if (self && component && component->GetObject().IsWithin(*this)) component->RunDestroyHook();
    }
    // The returned owner is dropped at once, which deletes the object and everything below it.
    if (self) Detach();
}

bool Object::IsDoomed() const {
    return _isDoomed || (_parent && _parent->IsDoomed());
}

void Object::Persist() {
    Object& persistent = Service<World>().Persistent();
    if (!IsWithin(persistent)) SetParent(&persistent);
}

void Object::SetActive(bool active) {
    // Under an inactive parent only this switch changes and no hook runs. It takes effect once the
    // ancestors are active.
    _isActive = active;
    RefreshActive();
}

void Object::RefreshActive() {
    // An object without a parent works out as inactive, which is why templates run no hooks.
    const bool active = _isActive && !_isBeingDestroyed && _parent && _parent->_isActiveInHierarchy;
    if (active == _isActiveInHierarchy) return;

    // The flags of the whole tree change before any hook runs. A hook may change them again, so each component is
    // then brought in line with whatever holds by its turn.
    std::vector<Ref<Component>> affected;
    SpreadActive(active, affected);
    // The second pass starts only when the first has reached the whole tree, so all creation hooks
    // come before any enable hook.
    for (const auto& component : affected) {
        if (component) active ? component->RunCreateHook() : component->StopAllRoutines();
    }
    for (const auto& component : affected) {
        if (component) component->RefreshLive();
    }
}

void Object::SpreadActive(bool active, std::vector<Ref<Component>>& affected) {
    _isActiveInHierarchy = active;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) {
        // A child that is switched off stays inactive either way, so its whole subtree is left
        // out.
        if (child->_isActive && !child->_isBeingDestroyed) child->SpreadActive(active, affected);
    }
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (!parent) parent = &Service<World>().ActiveScene();
    if (parent == _parent) return;
    // An object outside the world must come in through Adopt. Moving one below itself would make a
    // cycle that nothing owns.
    Expect(_parent && !parent->IsWithin(*this), "cannot put {} under {}", name, parent->name);

    // Read before the move, since afterwards these would give the pose under the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    parent->_children.push_back(Detach());
    _parent = parent;
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 1 under a parent scaled by 2 gives a local scale of 0.5. Along an axis
        // where the parent's scale is zero the old local scale stays.
        SetLocalScale(DivideOr(scale, parent->Scale(), _scale));
    }
    AnnounceNewParent(keepWorldPose);
    RefreshActive();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.MarkMoved();
    adopted.AnnounceNewParent(false);
    // Comes last, so creation and enable hooks find the object linked and its components already
    // told of the parent.
    adopted.RefreshActive();
    return adopted;
}

void Object::AnnounceNewParent(bool keptWorldPose) {
    // The components are called during the walk, so they must not add, remove or reorder objects
    // or components in this tree.
    Walk([&](const Object& object) {
        for (const auto& component : object._components) {
            &object == this ? component->OnParentChanged(keptWorldPose) : component->OnAncestorChanged();
        }
    });
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise delete the object. The caller must have
    // made sure that there is a parent.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", FullName(), index);
    return *_children[index];
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with a matching name decides. If two are called "Panel" and only the
        // second has a "Title", "Panel/Title" gives null.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // The index is the place after the move. In A B C D, moving A to 2 gives B C A D, and moving D
    // to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

std::string Object::FullName() const {
    // An ancestor with an empty name ends the path and is left out of it.
    return _parent && !_parent->name.empty() ? _parent->FullName() + "/" + name : name;
}

void Object::SetLocalPosition(const Vec3& position) {
    // Stores the new value and compares the old one with it, so setting an equal value leaves
    // cached matrices valid.
    if (std::exchange(_position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}
Vec3 Object::Scale() const {
    return _parent ? _parent->Scale() * _scale : _scale;
}

void Object::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    // The conjugate is the inverse only for unit quaternions, so local rotations must stay
    // normalised. SetLocalRotation does not see to that itself.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Object::SetForward(const Vec3& direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

const Mat4& Object::WorldMatrix() const {
    if (_hasMoved) {
        _worldMatrix = Trs(_position, _rotation, _scale);
        // Asking the parent cleans it first, which keeps the rule MarkMoved relies on: below a
        // stale object everything is stale.
        if (_parent) _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _hasMoved = false;
        ++_poseVersion;
    }
    return _worldMatrix;
}

std::uint32_t Object::PoseVersion() const {
    // Rebuilds a stale matrix first, because the version is raised only there. Several moves
    // between two reads count as one.
    WorldMatrix();
    return _poseVersion;
}

Vec3 Object::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order, after the ancestors' own. With position
    // (1, 0, 0), no rotation and scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    return DivideOr(glm::conjugate(_rotation) * (inParent - _position), _scale, Vec3(0));
}

void Object::MarkMoved() {
    // A child is never cleaner than its parent, so a tree already marked needs no second walk.
    if (std::exchange(_hasMoved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before RefreshLive, whose hooks may ask for the object. The returned reference is to the
    // component itself, so it holds even if a hook adds more and the vector grows.
    added._object = this;
    added.RefreshLive();
    return added;
}

void Object::FailMissing(const std::type_info& type) const {
    Fail("{} has no {}", FullName(), TypeName(type));
}

}  // namespace vx
