/*
 * Builds the outdoor map of a world from its layout asset and saved record, and finds the areas
 * and waypoints placed on it. Init fetches the record and sets up culling, then awaits LoadMap,
 * which draws the ground, adds colliders and spawns the interactive objects under their holders.
 * Spawned objects are handed to Keep, and ClearMap lets them go through ClearPlaced. The lookups
 * at the end search by the destination or id that each object holds.
 */
#include "map/controllers/MainMapController.h"

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "map/areas/IndoorAreas.h"
#include "map/drawers/MapColliderDrawer.h"
#include "map/drawers/MapDecorDrawer.h"
#include "map/drawers/MapTileDrawer.h"
#include "map/format/InteracableAssetsSO.h"
#include "map/format/MapConstants.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"
#include "minigames/fishing/FishingAreaController.h"
#include "world/areas/RunningAreaController.h"
#include "world/objects/BreakableWall.h"
#include "world/objects/FoodSpawner.h"
#include "world/objects/TeleportWaypoint.h"

namespace vx {

VX_REGISTER(MainMapController);

void MainMapController::Describe(Fields& f) {
    f.Require("mapTileDrawer", mapTileDrawer);
    f.Require("mapDecorDrawer", mapDecorDrawer);
    f.Require("mapColliderDrawer", mapColliderDrawer);
    f.Require("specialAreaHolder", specialAreaHolder);
    f.Require("npcHolder", npcHolder);
    f.Require("collectableHolder", collectableHolder);
    f.Require("foodSpawnerHolder", foodSpawnerHolder);
    f.Require("breakableWallHolder", breakableWallHolder);
    f.Require("teleportWaypointHolder", teleportWaypointHolder);
}

Routine MainMapController::Init(int worldMap) {
    // The index is stored before the load, so Init(2) twice in a row builds once, and the second
    // call returns without waiting for the first.
    if (std::exchange(_currentMapIndex, worldMap) == worldMap) co_return;
    ClearMap(false);
    // Comes before LoadMap, which registers decor for culling while it draws.
    _culling.Init(MapConstants::CULLING_DISTANCE_MAIN);
    // The shared record must be in place before LoadMap, which dereferences it for areas, people,
    // collectables, walls and waypoints.
    mapDataRuntime = WorldData().GetMapDataRuntime(worldMap);
    // On the first visit the flag goes from false to true and notifyMap is raised. On later visits
    // the exchange yields true and notifyMap is left as it was, not lowered.
    if (!std::exchange(mapDataRuntime->completeIntroMap, true)) OtherData().notifyMap = true;
    // The layout depends on the user's firstMonsterFollow as well as on the world, but only the
    // world is compared above, so a change of that value alone does not rebuild the map.
    co_await LoadMap(
        AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO->WorldLayout(worldMap, UserData().firstMonsterFollow));
}

Routine MainMapController::LoadMap(Asset<TextAsset> textAsset) {
    MapLayoutDataConfig layout = ReadMapLayout(*textAsset);
    startPos = layout.startPos;
    startEulerAngle = layout.startEulerAngle;
    limit = layout.mapLimitData;

    // The tile and decor lists are moved out of the layout, so they must not be read after this;
    // the other lists stay intact for the steps below.
    Routine tiles = mapTileDrawer->DrawMapTile(std::move(layout.mapTileGODatas));
    Routine decor = mapDecorDrawer->DrawMapDecor(std::move(layout.mapDecorGODatas),
                                                 std::bind_front(&MainMapController::AddCullingTransInWorldMap, this));
    co_await DrawTogether(std::move(tiles), std::move(decor));
    mapColliderDrawer->DrawMapCollider(layout.mapColliderDatas);

    for (const auto& record : layout.specialAreaDatas)
        CreateArea(record.specialArenaType, *specialAreaHolder).Init(record, *mapDataRuntime);
    PlaceNpcs(layout.npcDatas, *mapDataRuntime, *npcHolder);
    const InteracableAssetsSO& templates = *AssetsSO::Instance()->interacableAssetsSO;
    for (const auto& record : layout.foodSpawnerDatas) {
        auto& spawner = Pool::Spawn(templates.foodSpawner, foodSpawnerHolder.Get());
        spawner.Init(record);
        Keep(spawner);
    }
    PlaceCollectables(layout.collectableBallDatas, layout.collectableChestDatas, *mapDataRuntime, *collectableHolder);
    for (const auto& record : layout.breakableWallDatas) {
        auto& wall = Pool::Spawn(templates.breakableWall, breakableWallHolder.Get());
        // A wall is kept only when InitInMap returns true, unlike spawners and waypoints, which
        // are kept in every case. Forget is bound to this controller, so the wall can be dropped
        // from the kept objects later.
        if (wall.InitInMap(record, *mapDataRuntime, std::bind_front(&MainMapController::Forget, this))) Keep(wall);
    }
    for (const auto& record : layout.tpWaypointDatas) {
        auto& waypoint = Pool::Spawn(templates.teleportWaypoint, teleportWaypointHolder.Get());
        waypoint.InitInMap(record, *mapDataRuntime);
        Keep(waypoint);
    }
    PlaceWater(layout.waterDatas);
}

// The music follows the world stored in TransformData, not _currentMapIndex, so that value has to
// be up to date before the map is shown.
void MainMapController::ShowMap() {
    MapController::ShowMap();
    AudioManager::Instance()->PlayMainMusicBG(TransformData().currentWorldID);
    Renderer::SetSky(AssetsSO::Instance()->mapLayoutAssetSO->skybox);
}

void MainMapController::ClearMap(bool clearRef) {
    mapTileDrawer->ClearMapTile(clearRef);
    mapDecorDrawer->ClearMapDecor(clearRef);
    mapColliderDrawer->ClearMapCollider();
    // Done before ClearPlaced, while the spawners can still be reached through their holder. Each
    // child of the holder is required to have a FoodSpawner, so nothing else may be put under it.
    for (int i = 0; i < static_cast<int>(foodSpawnerHolder->ChildCount()); ++i)
        foodSpawnerHolder->Child(i).Require<FoodSpawner>().ClearAllFoods();
    ClearPlaced();
}

// Ignores the layer, so for a room with doors to several floors it may give a door to any of them.
// Use the overload below when the floor matters.
MoveIndoorAreaController* MainMapController::GetIndoorArea(int toIndoor) const {
    return Find<MoveIndoorAreaController>([=](const auto& door) { return door.toIndoorIndex == toIndoor; });
}

MoveIndoorAreaController* MainMapController::GetIndoorArea(int toIndoor, int toIndoorLayer) const {
    return Find<MoveIndoorAreaController>(
        [=](const auto& door) { return door.toIndoorIndex == toIndoor && door.toIndoorLayer == toIndoorLayer; });
}

// Compares the city the area leads to, not the world it stands in.
RunningAreaController* MainMapController::GetRunningArea(int toCity) const {
    return Find<RunningAreaController>([=](const auto& area) { return area.toCityIndex == toCity; });
}

// Looks only among the objects of the map that is built now, so a waypoint of another world is not
// found.
TeleportWaypoint* MainMapController::GetTeleportWaypoint(int id) const {
    return Find<TeleportWaypoint>([=](const auto& waypoint) { return waypoint.id == id; });
}

FishingAreaController* MainMapController::GetFishingArea(int id) const {
    return Find<FishingAreaController>([=](const auto& area) { return area.id == id; });
}

}  // namespace vx
