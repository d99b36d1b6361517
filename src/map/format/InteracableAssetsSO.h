/*
 * Holds one template for each kind of object that maps place, with special areas in a map because
 * they come in several types.
 */
#pragma once

#include <map>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"
#include "map/format/ObjectRecords.h"

namespace vx {

// Declared only, to keep the object headers out of everything that includes this table.
class BreakableChest;
class BreakableWall;
class CollectableBall;
class CollectableChest;
class FoodSpawner;
class SpecialArea;
class TeleportWaypoint;
class UnlockableDoor;

/// The templates of the objects that maps place.
class InteracableAssetsSO : public DataAsset {
public:
    // Unlike the single templates below, a type may have no entry here, so a search has to allow
    // for that.
    std::map<SpecialAreaType, Template<SpecialArea>> specialAreaDictionary;
    Template<FoodSpawner> foodSpawner;
    Template<CollectableBall> collectableBall;
    Template<CollectableChest> collectableChest;
    Template<BreakableWall> breakableWall;
    Template<BreakableChest> breakableChest;
    Template<TeleportWaypoint> teleportWaypoint;
    Template<UnlockableDoor> unlockableDoor;

    void Describe(Fields& f) override;
};

}  // namespace vx
