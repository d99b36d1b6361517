#include "world/objects/TeleportWaypoint.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(TeleportWaypoint);

void TeleportWaypoint::Describe(Fields& f) {
    f.Require("teleportPosition", teleportPosition);
}

void TeleportWaypoint::InitInMap(const TeleportWaypointDataConfig& record, MapDataRuntime&) {
    id = record.id;
    GetObject().SetLocalPosition(record.localPosition);
}

}  // namespace vx
