/*
 * Turns the home screen's sort button on and off from two operations published by name, reaching
 * it through the gameplay scene manager and its GUI manager.
 */
#include "minigames/ballsort/MonsterSortingAreaController.h"

#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(MonsterSortingAreaController);

void MonsterSortingAreaController::Describe(Fields& f) {
    f.Operation("OnInteractedTriggerPoint", this, &MonsterSortingAreaController::OnInteractedTriggerPoint);
    f.Operation("OnLeaveTriggerPoint", this, &MonsterSortingAreaController::OnLeaveTriggerPoint);
}

// The scene manager, its GUI manager and the home screen must already exist when either operation
// runs.
void MonsterSortingAreaController::OnInteractedTriggerPoint() {
    GameplaySceneManager::Instance()->guiManager->homeScreen->monsterSortBtn->SetActive(true);
}

void MonsterSortingAreaController::OnLeaveTriggerPoint() {
    GameplaySceneManager::Instance()->guiManager->homeScreen->monsterSortBtn->SetActive(false);
}

}  // namespace vx
