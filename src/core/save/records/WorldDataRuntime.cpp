/*
 * Finds or makes the records of fishing areas and rooms, and describes the tree of world, maps and
 * rooms. These two look-ups are written out because an area keeps its id inside dataRuntime and a
 * room is known by two numbers.
 */
#include "core/save/records/WorldDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {

std::shared_ptr<FishingAreaDataRuntime> MapDataRuntime::GetFishingAreaDataRuntime(int areaID) {
    auto area = listFishingAreaDataRuntime.FindIf([&](const auto& known) { return known.dataRuntime->id == areaID; });
    if (!area) {
        area = listFishingAreaDataRuntime.Append({});
        // Without this id the next look-up would miss the new record and append another.
        area->dataRuntime->id = areaID;
    }
    return area;
}

std::shared_ptr<IndoorDataRuntime> MapDataRuntime::GetIndoorDataRuntime(int roomID, int layer) {
    // Both numbers must match: room 3 on layer 0 and room 3 on layer 1 are separate records.
    auto room =
        listIndoorDataRuntime.FindIf([&](const auto& known) { return known.id == roomID && known.layer == layer; });
    return room ? room : listIndoorDataRuntime.Append({.id = roomID, .layer = layer});
}

void PlaceDataRuntime::Describe(Fields& f) {
    f.Add("listNpcDataRuntime", listNpcDataRuntime);
    f.Add("listCollectableBallDataRuntime", listCollectableBallDataRuntime);
    f.Add("listCollectableChestDataRuntime", listCollectableChestDataRuntime);
    f.Add("listBreakableWallDataRuntime", listBreakableWallDataRuntime);
    f.Add("listBreakableChestDataRuntime", listBreakableChestDataRuntime);
}

void IndoorDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("layer", layer);
    f.Add("unlockInElevator", unlockInElevator);
    f.Add("appearInElevator", appearInElevator);
    // The qualified name is needed: a plain Describe(f) would call this method again without end.
    PlaceDataRuntime::Describe(f);
    f.Add("listUnlockableDoorDataRuntime", listUnlockableDoorDataRuntime);
}

void MapDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("completeIntroMap", completeIntroMap);
    // Adds the five lists that maps share with rooms.
    PlaceDataRuntime::Describe(f);
    f.Add("listTeleportWaypointDataRuntimes", listTeleportWaypointDataRuntimes);
    f.Add("listFishingAreaDataRuntime", listFishingAreaDataRuntime);
    f.Add("listIndoorDataRuntime", listIndoorDataRuntime);
}

void WorldDataRuntime::Describe(Fields& f) {
    f.Add("listMapDataRuntime", listMapDataRuntime);
}

}  // namespace vx
