/*
 * Lists for Fields the members of the interactive objects of a layout: areas, food spawners,
 * pickups, teleports, walls, chests and doors. Each type is described on its own, with names
 * spelled like the members.
 */
#include "map/format/ObjectRecords.h"

#include "engine/fields/Fields.h"

namespace vx {

void SpecialAreaDataConfig::Describe(Fields& f) {
    f.Add("specialArenaType", specialArenaType);
    f.Add("localPosition", localPosition);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("localScale", localScale);
    // The three values are listed whatever the type of the area, so a reader has to look at
    // specialArenaType before using them.
    f.Add("value1", value1);
    f.Add("value2", value2);
    f.Add("value3", value3);
}

void FoodSpawnerDataConfig::Describe(Fields& f) {
    f.Add("localPosition", localPosition);
    // The upper end is exclusive: {2, 5} means 2, 3 or 4 foods.
    f.Add("spawnAmmountInterval", spawnAmmountInterval);
    f.Add("spawnDelayTimeInterval", spawnDelayTimeInterval);
    f.Add("radius", radius);
    f.Add("despawnTime", despawnTime);
}

void CollectableBallDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("ballType", ballType);
    f.Add("localPosition", localPosition);
}

void CollectableChestDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("chestType", chestType);
    f.Add("localPosition", localPosition);
}

void TeleportWaypointDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("localPosition", localPosition);
}

void BreakableWallDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("localPosition", localPosition);
    // Not called localEulerAngles, which PlaceByRecord reads, so that template does not compile
    // for a wall.
    f.Add("localRotation", localRotation);
    f.Add("localScale", localScale);
}

void BreakableChestDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("dataID", dataID);
    f.Add("localPosition", localPosition);
    f.Add("localRotation", localRotation);
}

void UnlockableDoorDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("localPosition", localPosition);
    f.Add("localRotation", localRotation);
}

}  // namespace vx
