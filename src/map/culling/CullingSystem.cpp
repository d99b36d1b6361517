/*
 * Holds registrations of placed objects and switches each by its distance from a root. A pass
 * copies the registrations with their positions, compares distances in parallel, and then switches
 * the objects on the calling thread. Registrations carry a life reference, so destroyed objects
 * are skipped.
 */
#include "map/culling/CullingSystem.h"

#include <algorithm>

#include "base/Parallel.h"
#include "engine/scene/Object.h"

namespace vx {
namespace {

/// Up to this many objects are measured on the calling thread alone.
constexpr std::size_t BATCH_SIZE = 20;

}  // namespace

void CullingSystem::Init(float cullingDistance) {
    // Init(30) followed by Init(50) leaves the radius at 30; SetCullingDistance is the way to
    // change it afterwards.
    if (!_hasInit) _cullingDistance = cullingDistance;
    _hasInit = true;
    ClearAllTrans();
}

void CullingSystem::AddTrans(ICullingTransform& trans) {
    if (_hasInit) _trans.push_back({&trans, dynamic_cast<Entity&>(trans)});
}

void CullingSystem::RemoveTrans(const ICullingTransform& trans) {
    // The life check keeps a dead registration from matching a new object that happens to have the
    // same address.
    const auto found =
        std::ranges::find_if(_trans, [&](const Registration& entry) { return entry.life && entry.trans == &trans; });
    if (found != _trans.end()) _trans.erase(found);
}

int CullingSystem::CountOf(const ICullingTransform& trans) const {
    return static_cast<int>(
        std::ranges::count_if(_trans, [&](const Registration& entry) { return entry.trans == &trans; }));
}

void CullingSystem::Destroy() {
    _trans = {};
    _measurements = {};
}

void CullingSystem::UpdateCullingSystem(const ICullingRoot* cullingRoot) {
    if (!cullingRoot) return;
    _measurements.clear();
    for (const Registration& object : _trans) {
        if (object.IsCulling()) _measurements.push_back({object, object.trans->GetObjectPosition()});
    }

    const Vec3 center = cullingRoot->GetObjectPosition();
    ParallelFor(_measurements.size(), BATCH_SIZE, [this, &center](std::size_t i) {
        // The radius itself counts as near. Each index writes only its own entry, so the threads
        // need no lock.
        _measurements[i].isNear = glm::distance(_measurements[i].position, center) <= _cullingDistance;
    });

    for (const Measurement& measured : _measurements) {
        // Asked again because switching an earlier object may have destroyed this one or ended its
        // culling.
        if (measured.object.IsCulling()) measured.object.trans->GetObjectCulling().SetActive(measured.isNear);
    }
}

}  // namespace vx
