#include "map/format/InteracableAssetsSO.h"

#include "engine/fields/Fields.h"
#include "map/controllers/UnlockableDoor.h"
#include "world/areas/SpecialArea.h"
#include "world/objects/TeleportWaypoint.h"

namespace vx {

VX_REGISTER(InteracableAssetsSO);

void InteracableAssetsSO::Describe(Fields& f) {
    f.Require("specialAreaDictionary", specialAreaDictionary);
    f.Require("teleportWaypoint", teleportWaypoint);
    f.Require("unlockableDoor", unlockableDoor);
}

}  // namespace vx
