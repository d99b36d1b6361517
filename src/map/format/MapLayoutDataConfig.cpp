/*
 * Turns a compressed layout file into its struct: the bytes are inflated to JSON text, and the
 * parser fills the fields by the names given in Describe.
 */
#include "map/format/MapLayoutDataConfig.h"

#include "base/Compression.h"
#include "core/save/JsonHelper.h"
#include "engine/fields/Fields.h"

namespace vx {

// These strings are the keys in the layout files. If one changes, existing files no longer fill
// its field, while renaming only the member does no harm.
void MapLayoutDataConfig::Describe(Fields& f) {
    f.Add("startPos", startPos);
    f.Add("startEulerAngle", startEulerAngle);
    f.Add("chunkSize", chunkSize);
    f.Add("mapLayerDatas", mapLayerDatas);
    f.Add("mapTileGODatas", mapTileGODatas);
    f.Add("mapDecorGODatas", mapDecorGODatas);
    f.Add("mapColliderDatas", mapColliderDatas);
    f.Add("specialAreaDatas", specialAreaDatas);
    f.Add("npcDatas", npcDatas);
    f.Add("foodSpawnerDatas", foodSpawnerDatas);
    f.Add("collectableBallDatas", collectableBallDatas);
    f.Add("collectableChestDatas", collectableChestDatas);
    f.Add("tpWaypointDatas", tpWaypointDatas);
    f.Add("breakableWallDatas", breakableWallDatas);
    f.Add("waterDatas", waterDatas);
    f.Add("mapLimitData", mapLimitData);
}

// Some keys are shared with outdoor maps, such as npcDatas, but colliders have their own:
// indoorColliderDatas here, mapColliderDatas there.
void IndoorLayoutDataConfig::Describe(Fields& f) {
    f.Add("indoorLayoutGameObjectData", indoorLayoutGameObjectData);
    f.Add("indoorMusicType", indoorMusicType);
    f.Add("indoorColliderDatas", indoorColliderDatas);
    f.Add("npcDatas", npcDatas);
    f.Add("specialAreaDatas", specialAreaDatas);
    f.Add("collectableBallDatas", collectableBallDatas);
    f.Add("collectableChestDatas", collectableChestDatas);
    f.Add("breakableChestDatas", breakableChestDatas);
    f.Add("unlockableDoorDatas", unlockableDoorDatas);
}

// Nothing is cached, so each call inflates and parses the whole file again; keep the result if it
// is needed twice.
MapLayoutDataConfig ReadMapLayout(const TextAsset& file) {
    return JsonHelper::FromJson<MapLayoutDataConfig>(Inflate(file.bytes));
}

// Neither reader checks which kind of layout the file holds, so the caller must pick the one that
// matches.
IndoorLayoutDataConfig ReadIndoorLayout(const TextAsset& file) {
    return JsonHelper::FromJson<IndoorLayoutDataConfig>(Inflate(file.bytes));
}

}  // namespace vx
