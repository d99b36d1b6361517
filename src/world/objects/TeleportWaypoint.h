#pragma once

#include "map/culling/CulledComponent.h"
#include "map/format/ObjectRecords.h"

namespace vx {

struct MapDataRuntime;
struct TeleportWaypointDataRuntime;

/// A place that the map screen can teleport to, once the player has touched it.
class TeleportWaypoint : public CulledComponent {
public:
    int id = 0;
    /// Where the player arrives.
    Ref<Object> teleportPosition;
    Ref<Collider> activeTrigger;
    Ref<Object> effectCharge;
    Ref<Object> effectActive;

    void Describe(Fields& f) override;
    void InitInMap(const TeleportWaypointDataConfig& record, MapDataRuntime& mapDataRuntime);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { effectCharge->SetActive(false); }
    Routine IECharge();

    std::shared_ptr<TeleportWaypointDataRuntime> _runtimeData;
};

}  // namespace vx
