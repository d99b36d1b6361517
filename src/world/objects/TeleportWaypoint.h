#pragma once

#include "map/culling/CulledComponent.h"
#include "map/format/ObjectRecords.h"

namespace vx {

struct MapDataRuntime;

/// A place that the map screen can teleport to.
// TODO(world): unlocking it, and its saved state.
class TeleportWaypoint : public CulledComponent {
public:
    int id = 0;
    /// Where the player arrives.
    Ref<Object> teleportPosition;

    void Describe(Fields& f) override;
    void InitInMap(const TeleportWaypointDataConfig& record, MapDataRuntime& mapDataRuntime);
};

}  // namespace vx
