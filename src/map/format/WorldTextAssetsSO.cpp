/*
 * Finds the layout file for a world, an arena or a floor of a room by using its number as an index
 * into the registry's lists. World 0 is the exception, since its file depends on the player's
 * starter. Callers can test a floor with HasFloor first, because the layout getters throw on a
 * number out of range.
 */
#include "map/format/WorldTextAssetsSO.h"

#include "core/data/Lookup.h"
#include "core/save/records/UserDataRuntime.h"
#include "engine/fields/Fields.h"

namespace vx {

void WorldTextAsset::Describe(Fields& f) {
    f.Add("mapName", mapName);
    f.Add("mapMainTextAsset", mapMainTextAsset);
}

void BattleTextAsset::Describe(Fields& f) {
    f.Add("battleName", battleName);
    f.Add("mapBattleTextAsset", mapBattleTextAsset);
}

void IndoorTextAsset::Describe(Fields& f) {
    f.Add("indoorName", indoorName);
    f.Add("indoorLayerTextAssets", indoorLayerTextAssets);
}

VX_REGISTER(WorldTextAssetsSO);

void WorldTextAssetsSO::Describe(Fields& f) {
    f.Add("introTextAssetMap", introTextAssetMap);
    f.Add("plantStartMap", plantStartMap);
    f.Add("fireStartMap", fireStartMap);
    f.Add("waterStartMap", waterStartMap);
    f.Add("worldTextAssetDatas", worldTextAssetDatas);
    f.Add("battleTextAssetDatas", battleTextAssetDatas);
    f.Add("indoorTextAssetDatas", indoorTextAssetDatas);
}

// The order of the tests matters: the room is checked before it indexes the list, so a bad room
// gives false and reads nothing. With two floors, 0 and 1 pass while -1 and 2 fail.
bool WorldTextAssetsSO::HasFloor(int room, int floor) const {
    return room >= 0 && room < std::ssize(indoorTextAssetDatas) && floor >= 0 &&
           floor < std::ssize(indoorTextAssetDatas[room].indoorLayerTextAssets);
}

const Asset<TextAsset>& WorldTextAssetsSO::WorldLayout(int world, int starterSpecies) const {
    // The starter counts only for world 0; world 2 takes entry 2 of the list whatever the starter
    // is.
    if (world != 0) return Lookup(worldTextAssetDatas, world, "world").mapMainTextAsset;
    switch (starterSpecies) {
        case UserDataRuntime::GRASS_STARTER: Log::Info("loading the grass starter's village"); return plantStartMap;
        case UserDataRuntime::FIRE_STARTER: Log::Info("loading the fire starter's village"); return fireStartMap;
        case UserDataRuntime::WATER_STARTER: Log::Info("loading the water starter's village"); return waterStartMap;
        // Any other number lands here, so world 0 has a layout even before a choice is made.
        default: Log::Info("no starter chosen: loading the fire starter's village"); return fireStartMap;
    }
}

const Asset<TextAsset>& WorldTextAssetsSO::ArenaLayout(int arena) const {
    return Lookup(battleTextAssetDatas, arena, "arena").mapBattleTextAsset;
}

const Asset<TextAsset>& WorldTextAssetsSO::FloorLayout(int room, int floor) const {
    return Lookup(Lookup(indoorTextAssetDatas, room, "room").indoorLayerTextAssets, floor, "floor");
}

}  // namespace vx
