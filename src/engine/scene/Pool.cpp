/*
 * Hands out copies of templates and takes them back for reuse. Take finds a spare copy or clones a
 * new one, poses it and switches it on; Despawn switches it off and puts it below an inactive
 * shelf object. The copies are tracked by identity, and the spare ones are listed by the tree they
 * were cloned from.
 */
#include "engine/scene/Pool.h"

#include "base/Error.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace vx {
namespace {

// Holds a Ref because the object may be destroyed during the wait.
Routine IEReturnLater(Ref<Object> object, float delay) {
    co_await Seconds(delay);
    if (object) Pool::Despawn(*object);
}

}  // namespace

Object& Pool::Take(const std::shared_ptr<ObjectTree>& tree, Object* parent, const Placement* placement) {
    Expect(tree != nullptr, "cannot spawn an empty template");
    Object& object = TakeInactive(tree);
    // The entry shares ownership of the tree, whose address is the key of the spare list.
    _copies[object.Identity()] = {tree, true};
    object.SetLocalPosition(tree->root->LocalPosition());
    object.SetLocalRotation(tree->root->LocalRotation());
    object.SetLocalScale(tree->root->LocalScale());
    // The copy is still switched off here, so its hooks first run in SetActive below, with the
    // final pose.
    object.SetParent(parent, false);
    if (placement) {
        object.SetPosition(placement->position);
        object.SetRotation(placement->rotation);
    }
    object.SetActive(true);
    return object;
}

Object& Pool::TakeInactive(const std::shared_ptr<ObjectTree>& tree) {
    for (auto& spare = _spare[tree.get()]; !spare.empty();) {
        Object* object = spare.back().Get();
        spare.pop_back();
        // Spares that were destroyed or are about to be are dropped.
        if (object && !object->IsDoomed()) return *object;
    }
    std::erase_if(_copies, [](const auto& copy) { return !Entity::Resolve(copy.first); });
    Object& fresh = Shelf().Adopt(Clone(*tree->root));
    // The inactive shelf kept hooks from running in Adopt. This keeps them from running when the
    // copy is moved to an active parent.
    fresh.SetActive(false);
    return fresh;
}

Object& Pool::Shelf() {
    if (!_shelf) {
        _shelf = Object::Create("Pool", &Service<World>().Persistent());
        _shelf->SetActive(false);
    }
    return *_shelf;
}

void Pool::Despawn(Object& object, float delay) {
    Pool& pool = Service<Pool>();
    const auto found = pool._copies.find(object.Identity());
    const bool isPooled = found != pool._copies.end();
    if (isPooled && !found->second.isSpawned) return;
    // Any new request replaces the pending one, whether sooner or later.
    if (isPooled) found->second.delayedReturn.Stop();
    if (delay > 0) {
        const RoutineHandle routine = StartTask(IEReturnLater(object, delay));
        if (isPooled) found->second.delayedReturn = routine;
        return;
    }
    if (!isPooled) return object.Destroy();

    // Cleared before the hooks run, so a disable hook that despawns the object again returns
    // early.
    found->second.isSpawned = false;
    const ObjectTree* tree = found->second.tree.get();
    object.SetActive(false);
    Tweens::KillWithComponents(object);
    object.SetParent(&pool.Shelf(), false);
    pool._spare[tree].emplace_back(object);
}

bool Pool::IsSpawned(const Object& object) {
    const auto& copies = Service<Pool>()._copies;
    const auto found = copies.find(object.Identity());
    return found != copies.end() && found->second.isSpawned;
}

}  // namespace vx
