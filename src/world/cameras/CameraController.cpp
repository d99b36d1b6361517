/*
 * Switches between the two gameplay cameras by turning their objects on and off, and sets the time
 * the brain blends with. Following also aims the chosen camera at the scene's tracking point.
 */
#include "world/cameras/CameraController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(CameraController);

void CameraController::Describe(Fields& f) {
    f.Require("brainCam", brainCam);
    f.Require("basicMovementCam", basicMovementCam);
    f.Require("inHouseCam", inHouseCam);
}

void CameraController::Follow(Ref<VirtualCamera> camera, float blendTime) {
    brainCam->blendTime = blendTime;
    camera->follow = camera->lookAt = GameplaySceneManager::Instance()->trackingPoint;
    // Comparing each camera with the chosen one turns that one on and the other off in a single
    // call.
    SetCameras({basicMovementCam == camera, inHouseCam == camera});
}

void CameraController::SetCameras(std::array<bool, 2> areOn) {
    basicMovementCam->SetActive(areOn[0]);
    inHouseCam->SetActive(areOn[1]);
}

void CameraController::SetMissionCamera(float blendTime) {
    // Set before the cameras go off, so the handover finds the new time.
    brainCam->blendTime = blendTime;
    TurnOffCamera();
}

void CameraController::Snap() {
    basicMovementCam->Snap();
    inHouseCam->Snap();
}

}  // namespace vx
