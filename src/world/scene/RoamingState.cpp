/*
 * Runs the mode in which the joystick moves the player: beginning shows the home screen, fetches
 * the body and picks a camera, each update passes the home screen's input to the body, and ending
 * stops it.
 */
#include "world/scene/RoamingState.h"

#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void RoamingState::OnBegin() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    scene->guiManager->ShowHomeScreen();
    // Fetched afresh at every begin, so a new run never steers an earlier body.
    _basicMovement = scene->player;
    if (GameplaySceneManager::IsInHouse()) {
        scene->cameraController->SetInHouseCamera(0);
    } else {
        scene->cameraController->SetBasicCamera(0);
    }
    if (_basicMovement) _basicMovement->UpdateInput(Vec3(0));
}

void RoamingState::OnUpdate() {
    if (_basicMovement) _basicMovement->UpdateInput(GuiManager::Instance()->homeScreen->PlayerInput());
}

void RoamingState::OnEnd() {
    if (_basicMovement) _basicMovement->UpdateInput(Vec3(0));
}

}  // namespace vx
