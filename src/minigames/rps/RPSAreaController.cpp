/*
 * Shows the duel button on the home screen while the player is at the trigger point and hides it
 * on leaving. Both handlers are registered by name as operations, so the names must match those
 * that the scene data uses.
 */
#include "minigames/rps/RPSAreaController.h"

#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(RPSAreaController);

void RPSAreaController::Describe(Fields& f) {
    f.Operation("OnInteractedTriggerPoint", this, &RPSAreaController::OnInteractedTriggerPoint);
    f.Operation("OnLeaveTriggerPoint", this, &RPSAreaController::OnLeaveTriggerPoint);
}

void RPSAreaController::Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) {
    // The base class is set up first, then this area's own two values are taken from the same
    // record.
    SpecialArea::Init(specialArea, mapDataRuntime);
    id = specialArea.value1;
    key = specialArea.value3;
}

void RPSAreaController::OnInteractedTriggerPoint() {
    GuiManager::Instance()->homeScreen->rpsBtn->SetActive(true);
}

void RPSAreaController::OnLeaveTriggerPoint() {
    GuiManager::Instance()->homeScreen->rpsBtn->SetActive(false);
}

}  // namespace vx
