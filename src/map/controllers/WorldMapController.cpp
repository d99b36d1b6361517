/*
 * Loads the outdoor map, an indoor floor or an arena and makes one of them the visible map.
 * Requests go through Load, which starts IELoad and returns a handle that completes once the load
 * has ended and the map, if asked for, is shown. ShowOnly does the switching and then raises the
 * event of that map. The current world, room and layer are shared by these calls, so they must not
 * overlap.
 */
#include "map/controllers/WorldMapController.h"

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/fields/Fields.h"
#include "map/controllers/BattleMapController.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"

namespace vx {

VX_REGISTER(WorldMapController);

void WorldMapController::Describe(Fields& f) {
    f.Require("mainMapController", mainMapController);
    f.Require("indoorMapController", indoorMapController);
    f.Require("battleMapController", battleMapController);
}

AsyncHandle WorldMapController::InitSync(int currentWorld, int currentRoom, int currentLayer) {
    return Load(*mainMapController, TaskInitAfterCreateCharacter(currentWorld, currentRoom, currentLayer));
}

AsyncHandle WorldMapController::InitMainMap(int currentWorld, int currentRoom, int currentLayer) {
    // Must be compared before InitSync, whose routine overwrites currentWorldIndex. Going from
    // world 1 to world 2 clears all three maps; asking for world 1 again keeps the outdoor map,
    // and its Init then has nothing to do.
    if (currentWorld != currentWorldIndex) {
        for (MapController* map : Maps()) {
            map->ClearMap(true);
            map->ResetMapIndex();
        }
        // The last world's tiles, decor and people go once nothing shows them.
        Assets::ReleaseUnused();
    }
    // Quests find the built floor by the current room, so they could no longer keep it up to date.
    indoorMapController->ResetMapIndex();
    return InitSync(currentWorld, currentRoom, currentLayer);
}

Routine WorldMapController::TaskInitAfterCreateCharacter(int currentWorld, int currentRoom, int currentLayer) {
    currentWorldIndex = currentWorld;
    currentRoomIndex = currentRoom;
    currentRoomLayer = currentLayer;
    co_await mainMapController->Init(currentWorld);
}

void WorldMapController::ShowMainMap() {
    ShowOnly(*mainMapController, OnShowMap);
}

AsyncHandle WorldMapController::ShowBattleMap(int mapIndex) {
    // The current room and layer are left alone, so during a battle they still name the place the
    // player came from.
    return Load(*battleMapController, battleMapController->Init(mapIndex), &OnShowBattleMap);
}

AsyncHandle WorldMapController::ShowIndoorMap(int roomIndex, int roomLayer) {
    currentRoomIndex = roomIndex;
    currentRoomLayer = roomLayer;
    // Needs the outdoor map loaded first, because the floor takes its saved data from that map's
    // mapDataRuntime.
    return Load(*indoorMapController,
                indoorMapController->Init(currentWorldIndex, roomIndex, roomLayer, mainMapController->mapDataRuntime),
                &OnShowIndoorMap);
}

void WorldMapController::HideAllMap() {
    indoorMapController->HideMap();
    battleMapController->HideMap();
    mainMapController->HideMap();
    OnHideAllMap.Raise();
}

void WorldMapController::SetNpcsActive(bool active) {
    // Switches the holders and not the single NPCs, so the active state that culling gave each NPC
    // is kept for when the holder returns.
    mainMapController->npcHolder->SetActive(active);
    indoorMapController->npcHolder->SetActive(active);
}

std::array<MapController*, 3> WorldMapController::Maps() const {
    return {mainMapController.Get(), battleMapController.Get(), indoorMapController.Get()};
}

void WorldMapController::ShowOnly(MapController& map, Callbacks<>& shown) {
    // Showing before hiding leaves no moment without an active map, and raising last lets
    // listeners see the final state.
    map.ShowMap();
    for (MapController* other : std::initializer_list<MapController*>{
             battleMapController.Get(), mainMapController.Get(), indoorMapController.Get()}) {
        if (other != &map) other->HideMap();
    }
    shown.Raise();
}

AsyncHandle WorldMapController::Load(MapController& map, Routine load, Callbacks<>* shown) {
    const AsyncHandle operation = MakeAsyncHandle();
    StartRoutine(IELoad(map, std::move(load), shown, operation));
    return operation;
}

Routine WorldMapController::IELoad(MapController& map, Routine load, Callbacks<>* shown, AsyncHandle operation) {
    try {
        co_await std::move(load);
    } catch (const std::exception& error) {
        Log::Error("cannot load the map: {}", error.what());
        // Without this the map could take the failed number for a loaded one and skip the next
        // Init. The routine goes on after the catch, so a map given an event is shown even though
        // its load failed.
        map.ResetMapIndex();
    }
    // Even a load that ends at once completes a frame later, so the caller has the handle before
    // Complete is called on it.
    co_await NextFrame();
    // A listener that throws must not keep Complete from running, or whoever waits on the handle
    // would wait forever.
    if (shown) Log::Catch("showing the map", [&] { ShowOnly(map, *shown); });
    operation->Complete();
}

}  // namespace vx
