/*
 * Shows the home screen's digging button when interaction with a dig site starts and hides it when
 * it stops.
 */
#include "minigames/digging/DiggingAreaController.h"

#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(DiggingAreaController);

void DiggingAreaController::Describe(Fields& f) {
    f.Require("trigger", trigger);
    f.Operation("StartInteractingDiggingArea", this, &DiggingAreaController::StartInteractingDiggingArea);
    f.Operation("StopInteractingDiggingArea", this, &DiggingAreaController::StopInteractingDiggingArea);
}

void DiggingAreaController::StartInteractingDiggingArea() {
    GuiManager::Instance()->homeScreen->diggingBtn->SetActive(true);
}

// The button is shared by the whole home screen, so the last call from whichever area decides
// whether it shows.
void DiggingAreaController::StopInteractingDiggingArea() {
    GuiManager::Instance()->homeScreen->diggingBtn->SetActive(false);
}

}  // namespace vx
