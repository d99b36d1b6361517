/*
 * Switches the dig screen on and then initialises it, so the screen is already active while it
 * sets up its parts.
 */
#include "minigames/digging/DiggingUIController.h"

#include "engine/fields/Fields.h"
#include "minigames/digging/DiggingScreen.h"

namespace vx {

VX_REGISTER(DiggingUIController);

void DiggingUIController::Describe(Fields& f) {
    f.Require("diggingScreen", diggingScreen);
}

void DiggingUIController::Init() {
    diggingScreen->SetActive(true);
    diggingScreen->Init();
}

}  // namespace vx
