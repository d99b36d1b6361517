/*
 * Sets the dig camera's field of view from the screen's shape and switches that camera on.
 */
#include "minigames/digging/DiggingCameraController.h"

#include "core/services/VazuzeUtils.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"

namespace vx {

VX_REGISTER(DiggingCameraController);

void DiggingCameraController::Describe(Fields& f) {
    f.Require("vmDigging", vmDigging);
}

float DiggingCameraController::FieldOfView(float aspect) {
    return FIELD_OF_VIEW * VazuzeUtils::GetAspectFactor(aspect, REFERENCE_ASPECT);
}

void DiggingCameraController::Init() {
    // Worked out once per Init, so a later change of screen shape waits for the next call.
    vmDigging->fieldOfView = FieldOfView(Screen::Aspect());
    vmDigging->SetActive(true);
}

}  // namespace vx
