/*
 * Brings the dig scene up in two stages: initialisation readies the field, the camera and the
 * interface, and the start and enable hooks then bring in the music. The end and disable hooks
 * fade the music out again. Each hook runs its base version before it touches the music.
 */
#include "minigames/digging/DiggingSceneManager.h"

#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "minigames/digging/DiggingCameraController.h"
#include "minigames/digging/DiggingGameplayController.h"
#include "minigames/digging/DiggingUIController.h"

namespace vx {

VX_REGISTER(DiggingSceneManager);

namespace {

constexpr float MUSIC_SECONDS = 1;
constexpr float MUSIC_VOLUME = 0.5f;

}  // namespace

void DiggingSceneManager::Describe(Fields& f) {
    f.Require("diggingGameplayController", diggingGameplayController);
    f.Require("diggingCameraController", diggingCameraController);
    f.Require("diggingUIController", diggingUIController);
}

Routine DiggingSceneManager::IEInitAsync(AsyncHandle customOps) {
    // The record goes in by reference, so the field works on the saved data itself and not on a
    // copy.
    diggingGameplayController->Init(MinigameData().diggingDataRuntime);
    diggingCameraController->Init();
    diggingUIController->Init();
    co_await SceneManagerBase::IEInitAsync(customOps);
}

void DiggingSceneManager::PlayMusic() {
    AudioManager::Instance()->PlayMinigameMusicBG();
    // Dropping to zero first makes the music rise from silence to 0.5 over one second, whatever
    // the volume was before.
    AudioManager::Instance()->SetBGMusicVolumn(0);
    AudioManager::Instance()->TweeningBGMusicVolumn(MUSIC_VOLUME, MUSIC_SECONDS);
}

void DiggingSceneManager::StartScene() {
    SceneManagerBase::StartScene();
    PlayMusic();
}

void DiggingSceneManager::EnableScene() {
    SceneManagerBase::EnableScene();
    PlayMusic();
}

void DiggingSceneManager::EndScene() {
    SceneManagerBase::EndScene();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, MUSIC_SECONDS);
}

void DiggingSceneManager::DisableScene() {
    SceneManagerBase::DisableScene();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, MUSIC_SECONDS);
}

}  // namespace vx
