/*
 * Turns the player's contact with doors, exits, stairs and elevators into changes of place.
 * Describe names the operations that a template's trigger calls. Doors and exits act at once
 * through GameplaySceneManager, while stairs and elevators only bring up a control on the home
 * screen and take it away again. Doors and stairs copy their destination from the map record at
 * init and write it into the scene's target fields when touched.
 */
#include "map/areas/IndoorAreas.h"

#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/text/WorldLabel.h"
#include "map/format/FloorName.h"
#include "map/screens/UIElevatorContent.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(MoveIndoorAreaController);
VX_REGISTER(MoveOutdoorAreaController);
VX_REGISTER(MoveIndoorLayerAreaController);
VX_REGISTER(MoveIndoorElevatorController);
VX_REGISTER(IndoorSpecialAreaCreator);

void MoveIndoorAreaController::Describe(Fields& f) {
    f.Operation("StartInteractingDiggingArea", this, &MoveIndoorAreaController::StartInteractingDiggingArea);
    f.Operation("StopInteractingDiggingArea", this, &MoveIndoorAreaController::StopInteractingDiggingArea);
}

// Called for areas of the world map, while a floor's areas get InitIndoor instead. The destination
// is read here alone, so a door set up through InitIndoor would keep room 0 and layer 0.
void MoveIndoorAreaController::Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) {
    SpecialArea::Init(specialArea, mapDataRuntime);
    // In a door's record value1 is the room and value3 the layer; stairs use value3 for the layer
    // too.
    toIndoorIndex = specialArea.value1;
    toIndoorLayer = specialArea.value3;
}

// LoadTargetRoomMap takes no arguments, so both target fields must be set before it is called.
void MoveIndoorAreaController::StartInteractingDiggingArea() {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.targetRoomIndex = toIndoorIndex;
    scene.targetRoomLayer = toIndoorLayer;
    AudioManager::Instance()->PlaySoundOpenDoor();
    scene.LoadTargetRoomMap();
}

void MoveOutdoorAreaController::Describe(Fields& f) {
    f.Operation("StartInteractingDiggingArea", this, &MoveOutdoorAreaController::StartInteractingDiggingArea);
    f.Operation("StopInteractingDiggingArea", this, &MoveOutdoorAreaController::StopInteractingDiggingArea);
}

// Needs no destination of its own, since the way out leads back to the main world.
void MoveOutdoorAreaController::StartInteractingDiggingArea() {
    AudioManager::Instance()->PlaySoundCloseDoor();
    GameplaySceneManager::Instance()->ReturnToMainWorld();
}

void MoveIndoorLayerAreaController::Describe(Fields& f) {
    f.Require("textMoveIndoor", textMoveIndoor);
    f.Operation("StartInteractingArea", this, &MoveIndoorLayerAreaController::StartInteractingArea);
    f.Operation("StopInteractingArea", this, &MoveIndoorLayerAreaController::StopInteractingArea);
}

// The label shows the floor the stairs lead to, not the one they stand on. It is required in
// Describe because it is used here without a null check.
void MoveIndoorLayerAreaController::InitIndoor(const SpecialAreaDataConfig& specialArea) {
    SpecialArea::InitIndoor(specialArea);
    toIndoorLayer = specialArea.value3;
    textMoveIndoor->SetText(FloorName(toIndoorLayer));
}

// Sets only the layer and leaves targetRoomIndex as it was, since stairs stay within the room.
// Nothing loads yet: this just makes the button visible.
void MoveIndoorLayerAreaController::StartInteractingArea() {
    GameplaySceneManager::Instance()->targetRoomLayer = toIndoorLayer;
    GuiManager::Instance()->homeScreen->goToLayerBtn->SetActive(true);
}

// Hides the button but leaves targetRoomLayer at the last stairs touched.
void MoveIndoorLayerAreaController::StopInteractingArea() {
    GuiManager::Instance()->homeScreen->goToLayerBtn->SetActive(false);
}

void MoveIndoorElevatorController::Describe(Fields& f) {
    f.Operation("StartInteractingElevator", this, &MoveIndoorElevatorController::StartInteractingElevator);
    f.Operation("StopInteractingElevator", this, &MoveIndoorElevatorController::StopInteractingElevator);
}

// Stores no destination: the picker is told the current world, room and floor each time, before it
// slides in, so it matches the place the player is in now.
void MoveIndoorElevatorController::StartInteractingElevator() {
    const TransformDataRuntime& place = TransformData();
    UIElevatorContent& picker = *GuiManager::Instance()->homeScreen->uiElevatorContent;
    picker.Init(place.currentWorldID, place.currentIndoorID, place.currentIndoorLayer);
    picker.DoShow();
}

void MoveIndoorElevatorController::StopInteractingElevator() {
    GuiManager::Instance()->homeScreen->uiElevatorContent->DoHide();
}

}  // namespace vx
