/*
 * Plays two scripted shots and reports their end through an event. The first hides the interface,
 * holds a fixed view and restores everything behind a fade; the second moves a camera along a
 * dolly track around the player. Both borrow the blend time of the shared camera brain, so each
 * has to leave it at a value that suits what follows.
 */
#include "world/cameras/QuestCameras.h"

#include "core/startup/SingletonSceneManager.h"
#include "core/template/Timer.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "ui/WorldCover.h"
#include "ui/host/GuiManager.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float SHOT_BLEND = 2;
constexpr float SHOT_SECONDS = 4;
constexpr float SHOT_FADE_IN = 0.75f;
constexpr float DOLLY_START = 2;
constexpr float DOLLY_SECONDS = 5;
constexpr float BLEND_AFTER_DOLLY = 1;

CameraController& Cameras() {
    return *GameplaySceneManager::Instance()->cameraController;
}

}  // namespace

VX_REGISTER(CameraQuest4Controller);
VX_REGISTER(CameraQuestIntroController);

void CameraQuestController::Describe(Fields& f) {
    f.Require("virtualCam", virtualCam);
    f.Add("onStartCamera", onStartCamera);
    f.Add("onCompleteCamera", onCompleteCamera);
    f.Operation("PlayCamera", this, &CameraQuestController::PlayCamera);
}

void CameraQuest4Controller::PlayCamera() {
    SetActive(true);
    Cameras().TurnOffCamera();
    GuiManager::Instance()->HideGUI();
    WorldCover::SetMarkersShown(false);
    // The exchange sets the shot's blend time and hands back the former one, which travels by
    // value through both callbacks to Finish.
    const float formerBlendTime = std::exchange(Cameras().brainCam->blendTime, SHOT_BLEND);
    Timer::Schedule(this, SHOT_SECONDS, [this, formerBlendTime] {
        // Finish is the fade-in's callback, so it is due about 4.75 seconds after the start: 4 of
        // holding and 0.75 of fading.
        SingletonSceneManager::Instance()->DoFadeIn(Guard([this, formerBlendTime] { Finish(formerBlendTime); }),
                                                    SHOT_FADE_IN);
    });
}

void CameraQuest4Controller::Finish(float formerBlendTime) {
    GuiManager::Instance()->ShowGUI();
    WorldCover::SetMarkersShown(true);
    Cameras().SetBasicCamera(0);
    // SetBasicCamera writes its own 0 into the blend time, so the former value can only be
    // restored after it.
    Cameras().brainCam->blendTime = formerBlendTime;
    SetActive(false);
    onCompleteCamera.Raise();
    // The fade-out comes last, so that the interface, the camera and the listeners of the event
    // have changed before the picture returns.
    SingletonSceneManager::Instance()->DoFadeOut({});
}

void CameraQuestIntroController::Validate() const {
    // More than 2 points means at least three, with indices 0, 1 and 2; the glide starts at
    // position 2.
    Expect(virtualCam->GetObject().Require<DollyTrack>().points.size() > DOLLY_START, "its track needs three points");
}

void CameraQuestIntroController::PlayCamera() {
    SetActive(true);
    GetObject().SetPosition(GameplaySceneManager::Instance()->player->Position());
    GuiManager::Instance()->ShowNonScreen();
    auto& track = virtualCam->GetObject().Require<DollyTrack>();
    // Each run leaves the position at 0, so it is put back to 2 before the next glide.
    track.pathPosition = DOLLY_START;
    onStartCamera.Raise();
    Tweens::Field(track, track.pathPosition, 0, DOLLY_SECONDS).OnComplete(Guard([this] {
        SetActive(false);
        GuiManager::Instance()->ShowHomeScreen();
        Cameras().brainCam->blendTime = BLEND_AFTER_DOLLY;
        onCompleteCamera.Raise();
    }));
}

}  // namespace vx
