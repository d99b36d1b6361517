/*
 * Runs fishing as a state of the game. OnBegin only notes the player and the follower and asks for
 * the screen; the pose, the cast and the begin callback wait until the screen has opened. OnEnd
 * undoes the screen, the creature and the player in turn, and checks each, since it can come
 * before the screen does.
 */
#include "minigames/fishing/FishingState.h"

#include "battle/creature/MonsterController.h"
#include "minigames/fishing/FishingAreaController.h"
#include "minigames/fishing/FishingRodController.h"
#include "minigames/fishing/FishingScreen.h"
#include "minigames/fishing/NPCFishingArea.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/host/GuiManager.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

PlayerController* FishingState::fishing() const {
    return _fishing.Get();
}

FishingAreaController* FishingState::FishingArea() const {
    return _fishingArea.Get();
}

// The spot is kept after fishing ends, which the reward card relies on to find its creature.
void FishingState::SetCurrentFishArea(Ref<FishingAreaController> fishArea) {
    _fishingArea = fishArea;
}

void FishingState::OnBegin() {
    if (const Ref<FirebaseManager> analytics = FirebaseManager::Instance()) analytics->Event_FishingInteract();
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    _fishing = scene.player;
    _monsterFollow = scene.monster;
    scene.guiManager->ShowFishingScreen([this] {
        const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
        const Ref<FishingScreen> screen = scene->guiManager->fishingScreen;
        // The screen opens a moment later, by when fishing may have ended.
        if (!screen || scene->state != GameState::Fishing || !_fishing) return;
        // The reset comes before the start below, since it stops the bite routine and hides the
        // catch bar.
        screen->Init();
        scene->cameraController->TurnOffCamera();
        if (_fishingArea) {
            // A spot decides which way the player faces; without one the player keeps the current
            // rotation.
            _fishing->StartFishingMode(_fishingArea->GetFishingRotation());
        } else {
            _fishing->StartFishingMode(_fishing->GetObject().Rotation());
        }
        screen->OnClick_StartFishingGame();
        if (_onStartFishing) _onStartFishing();
    });
}

void FishingState::OnUpdate() {
    if (_fishing) _fishing->UpdateFishing();
    // Zero input each frame keeps the follower standing.
    if (_monsterFollow) _monsterFollow->UpdateInput(Vec3(0));
}

void FishingState::OnEnd() {
    // Runs before anything is taken down, so the callback still finds the screen, the creature and
    // the player as they were.
    if (_onEndFishing) _onEndFishing();
    if (const Ref<GuiManager> gui = GuiManager::Instance(); gui && gui->fishingScreen) gui->fishingScreen->EndFishing();
    if (_fishingArea && _fishingArea->npcFishingArea) _fishingArea->npcFishingArea->StopFromFishing();
    if (!_fishing) return;
    _fishing->EndFishing();
    if (_fishing->fishingRodController) _fishing->fishingRodController->EndAction();
    _fishing->EndFishingMode();
}

}  // namespace vx
