/*
 * Builds one floor of a room from its layout asset and the world's saved record, and answers
 * lookups of its exits, stairs and elevator. Init picks the saved record for the floor, clears
 * what stood before and awaits LoadMap, which draws the floor first and then fills it with people,
 * areas, chests and doors. ShowMap relies on the music type that LoadMap stores last, so it
 * belongs after the load.
 */
#include "map/controllers/IndoorMapController.h"

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/UnlockableDoor.h"
#include "map/controllers/WorldMapController.h"
#include "map/drawers/IndoorGameObjectDrawer.h"
#include "map/drawers/MapColliderDrawer.h"
#include "map/format/IndoorLayoutAssetSO.h"
#include "map/format/InteracableAssetsSO.h"
#include "map/format/MapConstants.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"
#include "world/objects/BreakableChest.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(IndoorMapController);

// Works without an instance and tolerates a missing scene or floor. A floor that is built but
// inactive also gives Default, so its music type does not leak into the main world.
IndoorMusicType IndoorMapController::CurrentIndoorMusicType() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    const Ref<IndoorMapController> floor = scene ? scene->worldMapController->indoorMapController : nullptr;
    return floor && floor->IsActive() ? floor->_currentIndoorMusicType : IndoorMusicType::Default;
}

void IndoorMapController::Describe(Fields& f) {
    f.Require("indoorGameObjectDrawer", indoorGameObjectDrawer);
    f.Require("mapColliderDrawer", mapColliderDrawer);
    f.Require("npcHolder", npcHolder);
    f.Require("collectableHolder", collectableHolder);
    f.Require("specialAreaHolder", specialAreaHolder);
    f.Require("unlockableDoorHolder", unlockableDoorHolder);
}

Routine IndoorMapController::Init(int worldIndex, int indoorIndex, int indoorLayer,
                                  std::shared_ptr<MapDataRuntime> mapDataRuntime) {
    const Place wanted = {worldIndex, indoorIndex, indoorLayer};
    // All three numbers must match to skip the build: going from {1, 4, 0} to {1, 4, 1} rebuilds,
    // and asking for {1, 4, 1} again returns at once. The place is stored before the load starts,
    // so a repeated call does not wait for a load in progress.
    if (std::exchange(_built, wanted) == wanted) co_return;
    Expect(mapDataRuntime != nullptr, "no world is loaded");
    // Must be set before LoadMap, which dereferences it for people, collectables, chests and
    // doors.
    _currentIndoorDataRuntime = mapDataRuntime->GetIndoorDataRuntime(indoorIndex, indoorLayer);
    _culling.Init(MapConstants::CULLING_DISTANCE_INDOOR);
    ClearMap(false);
    co_await LoadMap(AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO->FloorLayout(indoorIndex, indoorLayer));
}

Routine IndoorMapController::LoadMap(Asset<TextAsset> textAsset) {
    const IndoorLayoutDataConfig layout = ReadIndoorLayout(*textAsset);
    // Awaited alone, so the colliders and everything below are made only once the floor's objects
    // are drawn.
    co_await indoorGameObjectDrawer->DrawIndoorGameObject(layout.indoorLayoutGameObjectData);
    mapColliderDrawer->DrawMapCollider(layout.indoorColliderDatas);

    PlaceNpcs(layout.npcDatas, *_currentIndoorDataRuntime, *npcHolder);
    for (const auto& record : layout.specialAreaDatas)
        CreateArea(record.specialArenaType, *specialAreaHolder).InitIndoor(record);
    PlaceCollectables(layout.collectableBallDatas, layout.collectableChestDatas, *_currentIndoorDataRuntime,
                      *collectableHolder);
    for (const auto& record : layout.breakableChestDatas) {
        auto& chest = Pool::Spawn(AssetsSO::Instance()->interacableAssetsSO->breakableChest, collectableHolder.Get());
        // Kept only when InitInIndoor returns true, which it decides from the record and the
        // floor's saved state. The callback lets the chest have itself forgotten later; it holds a
        // plain pointer to this controller, which must therefore outlive it.
        if (chest.InitInIndoor(record, *_currentIndoorDataRuntime, std::bind_front(&IndoorMapController::Forget, this)))
            Keep(chest);
    }
    for (const auto& record : layout.unlockableDoorDatas) {
        auto& door = Pool::Spawn(AssetsSO::Instance()->interacableAssetsSO->unlockableDoor, unlockableDoorHolder.Get());
        // Same pattern as the chests, but the callback goes through OnUnlockDoor.
        if (door.InitInIndoor(record, *_currentIndoorDataRuntime,
                              std::bind_front(&IndoorMapController::OnUnlockDoor, this)))
            Keep(door);
    }
    // CurrentIndoorMusicType and ShowMap read this, and until this line they see the value of the
    // floor built before.
    _currentIndoorMusicType = layout.indoorMusicType;
}

void IndoorMapController::ShowMap() {
    MapController::ShowMap();
    AudioManager& audio = *AudioManager::Instance();
    // Shop is the one type singled out; the others, Default included, get the house music.
    _currentIndoorMusicType == IndoorMusicType::Shop ? audio.PlayInShopMusic() : audio.PlayInHouseMusic();
    Renderer::SetSky(AssetsSO::Instance()->indoorLayoutAssetSO->skybox);
}

// Only the game object drawer takes clearRef; colliders and placed objects are cleared the same
// way whatever its value.
void IndoorMapController::ClearMap(bool clearRef) {
    mapColliderDrawer->ClearMapCollider();
    ClearPlaced();
    indoorGameObjectDrawer->ClearIndoorGameObject(clearRef);
}

void IndoorMapController::OnUnlockDoor(UnlockableDoor& unlockableDoor) {
    Forget(unlockableDoor);
}

MoveOutdoorAreaController* IndoorMapController::GetMoveOutdoorAreaController() const {
    return Find<MoveOutdoorAreaController>();
}

// Matches the floor the stairs lead to. On floor 0, stairs going up to floor 1 are found with
// layer 1.
MoveIndoorLayerAreaController* IndoorMapController::GetMoveIndoorLayerController(int layer) const {
    return Find<MoveIndoorLayerAreaController>([=](const auto& stairs) { return stairs.toIndoorLayer == layer; });
}

MoveIndoorElevatorController* IndoorMapController::GetMoveIndoorElevatorController() const {
    return Find<MoveIndoorElevatorController>();
}

}  // namespace vx
