#pragma once

#include "map/format/NPCDataConfig.h"
#include "map/format/ObjectRecords.h"
#include "map/format/SceneryRecords.h"

namespace vx {

struct TextAsset;

enum class IndoorMusicType { Default, Shop, Gym };

/// An outdoor map, or a battle arena, which uses only the tiles, decor and water.
struct MapLayoutDataConfig {
    Vec3 startPos{0};
    Vec3 startEulerAngle{0};
    Vec3 chunkSize{0};
    std::vector<MapLayoutLayerDataConfig> mapLayerDatas;
    std::vector<MapLayoutTileGODataConfig> mapTileGODatas;
    std::vector<MapLayoutDecorGODataConfig> mapDecorGODatas;
    std::vector<MapColliderDataConfig> mapColliderDatas;
    std::vector<SpecialAreaDataConfig> specialAreaDatas;
    std::vector<NPCDataConfig> npcDatas;
    std::vector<FoodSpawnerDataConfig> foodSpawnerDatas;
    std::vector<CollectableBallDataConfig> collectableBallDatas;
    std::vector<CollectableChestDataConfig> collectableChestDatas;
    std::vector<TeleportWaypointDataConfig> tpWaypointDatas;
    std::vector<BreakableWallDataConfig> breakableWallDatas;
    std::vector<WaterDataConfig> waterDatas;
    MapLimitConfig mapLimitData;

    void Describe(Fields& f);
};

/// One floor of a room.
struct IndoorLayoutDataConfig {
    IndoorGameObjectDataConfig indoorLayoutGameObjectData;
    IndoorMusicType indoorMusicType = IndoorMusicType::Default;
    std::vector<MapColliderDataConfig> indoorColliderDatas;
    std::vector<NPCDataConfig> npcDatas;
    std::vector<SpecialAreaDataConfig> specialAreaDatas;
    std::vector<CollectableBallDataConfig> collectableBallDatas;
    std::vector<CollectableChestDataConfig> collectableChestDatas;
    std::vector<BreakableChestDataConfig> breakableChestDatas;
    std::vector<UnlockableDoorDataConfig> unlockableDoorDatas;

    void Describe(Fields& f);
};

/// A layout file is one zlib stream of JSON in which an absent key means zero. Both throw when it is damaged.
MapLayoutDataConfig ReadMapLayout(const TextAsset& file);
IndoorLayoutDataConfig ReadIndoorLayout(const TextAsset& file);

}  // namespace vx
