#pragma once

#include "core/save/records/PlacedRecords.h"
#include "core/save/records/RecordList.h"

/// What the player has changed on the maps. Every look-up here makes the record when it is new, and none is ever
/// removed.
namespace vx {

/// What an outdoor map and a room both hold.
struct PlaceDataRuntime {
    RecordList<NPCDataRuntime> listNpcDataRuntime;
    RecordList<CollectableBallDataRuntime> listCollectableBallDataRuntime;
    RecordList<CollectableChestDataRuntime> listCollectableChestDataRuntime;
    RecordList<BreakableWallDataRuntime> listBreakableWallDataRuntime;
    RecordList<BreakableChestDataRuntime> listBreakableChestDataRuntime;

    std::shared_ptr<NPCDataRuntime> GetNPCDataRuntime(int id) { return listNpcDataRuntime.FindOrCreate(id); }
    std::shared_ptr<CollectableBallDataRuntime> GetCollectableBallDataRuntime(int id) {
        return listCollectableBallDataRuntime.FindOrCreate(id);
    }
    std::shared_ptr<CollectableChestDataRuntime> GetCollectableChestDataRuntime(int id) {
        return listCollectableChestDataRuntime.FindOrCreate(id);
    }
    std::shared_ptr<BreakableWallDataRuntime> GetBreakableWallDataRuntime(int id) {
        return listBreakableWallDataRuntime.FindOrCreate(id);
    }
    std::shared_ptr<BreakableChestDataRuntime> GetBreakableChestDataRuntime(int id) {
        return listBreakableChestDataRuntime.FindOrCreate(id);
    }

    void Describe(Fields& f);
};

/// One floor of one room.
struct IndoorDataRuntime : PlaceDataRuntime {
    int id = 0;
    int layer = 0;
    /// The floor can be chosen in the elevator.
    bool unlockInElevator = false;
    /// The floor is listed in the elevator.
    bool appearInElevator = false;
    RecordList<UnlockableDoorDataRuntime> listUnlockableDoorDataRuntime;

    std::shared_ptr<UnlockableDoorDataRuntime> GetUnlockableDoorDataRuntime(int id) {
        return listUnlockableDoorDataRuntime.FindOrCreate(id);
    }

    void Describe(Fields& f);
};

/// One outdoor map with the rooms entered from it.
struct MapDataRuntime : PlaceDataRuntime {
    int id = 0;
    bool completeIntroMap = false;
    RecordList<TeleportWaypointDataRuntime> listTeleportWaypointDataRuntimes;
    RecordList<FishingAreaDataRuntime> listFishingAreaDataRuntime;
    RecordList<IndoorDataRuntime> listIndoorDataRuntime;

    std::shared_ptr<TeleportWaypointDataRuntime> GetTeleportWaypointDataRuntime(int id) {
        return listTeleportWaypointDataRuntimes.FindOrCreate(id);
    }
    std::shared_ptr<FishingAreaDataRuntime> GetFishingAreaDataRuntime(int areaID);
    std::shared_ptr<IndoorDataRuntime> GetIndoorDataRuntime(int roomID, int layer);

    void Describe(Fields& f);
};

struct WorldDataRuntime {
    /// In the order first visited.
    RecordList<MapDataRuntime> listMapDataRuntime;

    std::shared_ptr<MapDataRuntime> GetMapDataRuntime(int id) { return listMapDataRuntime.FindOrCreate(id); }

    void Describe(Fields& f);
};

}  // namespace vx
