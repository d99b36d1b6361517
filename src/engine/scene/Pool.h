#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"

namespace vx {

/// Reuses copies of templates. A copy is created once and enabled at each use, with the template's pose and scale.
/// A pooled object may also simply be destroyed.
class Pool {
public:
    /// An active copy under `parent`, or at the top of the active scene.
    template <class T>
    static T& Spawn(const Template<T>& original, Object* parent = nullptr) {
        return RootAs<T>(Service<Pool>().Take(original.Tree().Share(), parent, nullptr));
    }

    /// The same at a world pose, which is set before any hook runs.
    template <class T>
    static T& Spawn(const Template<T>& original, const Vec3& position, const Quat& rotation, Object* parent = nullptr) {
        const Placement placement{position, rotation};
        return RootAs<T>(Service<Pool>().Take(original.Tree().Share(), parent, &placement));
    }

    /// Takes a copy back, at once or after that many game seconds, and kills its tweens. Returning it again does
    /// nothing, and a delayed return lapses when the copy comes back sooner. An object from elsewhere is destroyed.
    static void Despawn(Object& object, float delay = 0);

    /// Whether the object came from the pool and has not been returned.
    static bool IsSpawned(const Object& object);

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
    };

    struct Copy {
        std::shared_ptr<ObjectTree> tree;
        bool isSpawned = false;
        RoutineHandle delayedReturn;
    };

    Object& Take(const std::shared_ptr<ObjectTree>& tree, Object* parent, const Placement* placement);
    Object& TakeInactive(const std::shared_ptr<ObjectTree>& tree);
    Object& Shelf();

    std::map<EntityId, Copy> _copies;
    std::map<const ObjectTree*, std::vector<Ref<Object>>> _spare;
    Ref<Object> _shelf;
};

}  // namespace vx
