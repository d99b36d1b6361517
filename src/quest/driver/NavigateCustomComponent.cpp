/*
 * Finds where the quest marker must stand for a target that may be in another world, building or
 * floor than the map being shown. Calls about the target itself go to its NPC or its object,
 * whichever is set. The two placing methods compare the target's map, indoor and layer ids with
 * the shown ones and pick either the target or the next passage towards it. Both end in PlaceAt,
 * which hides the marker when nothing was found.
 */
#include "quest/driver/NavigateCustomComponent.h"

#include "map/areas/IndoorAreas.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "quest/driver/GameObjectQuest.h"
#include "world/areas/RunningAreaController.h"
#include "world/npc/NpcController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

/// Shows the marker on the way, or hides it when there is none.
void PlaceAt(Object& marker, const Component* way) {
    marker.SetActive(way != nullptr);
    if (way) marker.SetPosition(way->Position());
}

void PlaceAt(Object& marker, const Object* target) {
    marker.SetActive(target != nullptr);
    if (target) marker.SetPosition(target->Position());
}

// Null outside the gameplay scene; both placing methods then hide the marker.
WorldMapController* Maps() {
    if (!GameplaySceneManager::CheckIfExist()) return nullptr;
    return GameplaySceneManager::Instance()->worldMapController.Get();
}

}  // namespace

// The callback is moved into the one target that takes it; with neither target alive it is
// dropped.
void NavigateCustomComponent::InitNavigateQuest(int id, std::function<void(int)> onChangedNavigateInWorld) const {
    if (NpcController* quest = npc.Get()) return quest->InitNavigate(id, std::move(onChangedNavigateInWorld));
    if (GameObjectQuest* object = gameObject.Get()) object->InitNavigate(id, std::move(onChangedNavigateInWorld));
}

bool NavigateCustomComponent::IsNavigate() const {
    if (const NpcController* quest = npc.Get()) return quest->IsNavigate();
    if (const GameObjectQuest* object = gameObject.Get()) return object->IsNavigate();
    return false;
}

Object* NavigateCustomComponent::GetNavigateTransform() const {
    if (const NpcController* quest = npc.Get()) return quest->GetNavigateTransform();
    if (const GameObjectQuest* object = gameObject.Get()) return object->GetNavigateTransform();
    return nullptr;
}

void NavigateCustomComponent::SetNavigateQuestOnMainMap(int shownMapID, Object& offscreenMarker) const {
    WorldMapController* maps = Maps();
    if (!maps) return offscreenMarker.SetActive(false);
    const MainMapController& outdoors = *maps->mainMapController;
    if (IsMatchWorld(shownMapID) && !NeedToBeIndoor()) return PlaceAt(offscreenMarker, GetNavigateTransform());
    if (IsMatchWorld(shownMapID)) {
        // The door that leads to the target's own layer comes first; failing that, any door that
        // the lookup finds for the building.
        const MoveIndoorAreaController* door = outdoors.GetIndoorArea(indoorID, indoorLayer);
        if (!door) door = outdoors.GetIndoorArea(indoorID);
        return PlaceAt(offscreenMarker, door);
    }
    // Worlds form a chain, so the way to a far one leads through its neighbour.
    const RunningAreaController* edge = outdoors.GetRunningArea(mapID);
    // With world 2 shown and no direct edge, a target in world 5 leads to the edge of 3, and one
    // in world 0 to the edge of 1.
    if (!edge) edge = outdoors.GetRunningArea(mapID < shownMapID ? shownMapID - 1 : shownMapID + 1);
    PlaceAt(offscreenMarker, edge);
}

void NavigateCustomComponent::SetNavigateQuestInIndoorMap(int shownMapID, int shownIndoorID, int shownIndoorLayer,
                                                          Object& offscreenMarker) const {
    WorldMapController* maps = Maps();
    if (!maps) return offscreenMarker.SetActive(false);
    const IndoorMapController& room = *maps->indoorMapController;
    if (IsMatchIndoor(shownMapID, shownIndoorID, shownIndoorLayer)) {
        return PlaceAt(offscreenMarker, GetNavigateTransform());
    }
    if (IsMatchIndoorID(shownMapID, shownIndoorID)) {
        // Right building, wrong floor: the elevator is preferred, else the passage one layer
        // nearer. From layer 3 towards layer 1 that is the passage to 2.
        const Component* way = room.GetMoveIndoorElevatorController();
        if (!way) {
            way = room.GetMoveIndoorLayerController(indoorLayer < shownIndoorLayer ? shownIndoorLayer - 1
                                                                                   : shownIndoorLayer + 1);
        }
        return PlaceAt(offscreenMarker, way);
    }
    // The target is in another building, outdoors or in another world, so the way is out: the exit
    // if this room has one, else the elevator, else the passage one layer down.
    const Component* way = room.GetMoveOutdoorAreaController();
    if (!way) way = room.GetMoveIndoorElevatorController();
    if (!way) way = room.GetMoveIndoorLayerController(shownIndoorLayer - 1);
    PlaceAt(offscreenMarker, way);
}

}  // namespace vx
