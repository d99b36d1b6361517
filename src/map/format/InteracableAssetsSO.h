#pragma once

#include <map>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"
#include "map/format/ObjectRecords.h"

namespace vx {

class SpecialArea;
class TeleportWaypoint;
class UnlockableDoor;

/// The templates of the objects that maps place.
// TODO(world): foodSpawner, collectableBall, collectableChest, breakableWall and breakableChest.
class InteracableAssetsSO : public DataAsset {
public:
    std::map<SpecialAreaType, Template<SpecialArea>> specialAreaDictionary;
    Template<TeleportWaypoint> teleportWaypoint;
    Template<UnlockableDoor> unlockableDoor;

    void Describe(Fields& f) override;
};

}  // namespace vx
