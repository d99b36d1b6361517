/*
 * Ties each template in the table to the name it is described by. All of them are required,
 * whereas the tile, decor and room tables use Add. The object headers are included here because
 * the table's own header only declares those classes.
 */
#include "map/format/InteracableAssetsSO.h"

#include "engine/fields/Fields.h"
#include "map/areas/SpecialArea.h"
#include "map/controllers/UnlockableDoor.h"
#include "world/objects/BreakableChest.h"
#include "world/objects/BreakableWall.h"
#include "world/objects/Collectables.h"
#include "world/objects/FoodSpawner.h"
#include "world/objects/TeleportWaypoint.h"

namespace vx {

VX_REGISTER(InteracableAssetsSO);

void InteracableAssetsSO::Describe(Fields& f) {
    f.Require("specialAreaDictionary", specialAreaDictionary);
    f.Require("foodSpawner", foodSpawner);
    f.Require("collectableBall", collectableBall);
    f.Require("collectableChest", collectableChest);
    f.Require("breakableWall", breakableWall);
    f.Require("breakableChest", breakableChest);
    f.Require("teleportWaypoint", teleportWaypoint);
    f.Require("unlockableDoor", unlockableDoor);
}

}  // namespace vx
