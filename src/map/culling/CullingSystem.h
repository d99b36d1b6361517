#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "map/culling/ICullingTransform.h"

namespace vx {

/// Keeps the objects within a radius of the player active and the others inactive. It owns none of them, and passes
/// over one that was destroyed without being removed.
class CullingSystem {
public:
    bool HasInit() const { return _hasInit; }
    /// The first call sets the radius; later ones only clear the registrations.
    void Init(float cullingDistance);
    void SetCullingDistance(float cullingDistance) { _cullingDistance = cullingDistance; }

    /// Does nothing before Init. An object may be added twice.
    void AddTrans(ICullingTransform& trans);
    /// Removes its first registration.
    void RemoveTrans(const ICullingTransform& trans);
    void ClearAllTrans() { _trans.clear(); }
    /// How many registrations the object has.
    int CountOf(const ICullingTransform& trans) const;
    /// Also frees the buffers.
    void Destroy();

    /// One pass; nothing without a root.
    void UpdateCullingSystem(const ICullingRoot* cullingRoot);

private:
    struct Registration {
        ICullingTransform* trans = nullptr;
        Ref<Entity> life;

        bool IsCulling() const { return life && trans->IsCulling(); }
    };

    struct Measurement {
        Registration object;
        Vec3 position{0};
        bool isNear = false;
    };

    std::vector<Registration> _trans;
    /// Apart from the registrations, because switching an object on may change them.
    std::vector<Measurement> _measurements;
    float _cullingDistance = 0;
    bool _hasInit = false;
};

}  // namespace vx
