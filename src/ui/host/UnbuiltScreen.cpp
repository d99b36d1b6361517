#include "ui/host/UnbuiltScreen.h"

#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/fields/Fields.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(UnbuiltScreen);

void UnbuiltScreen::Describe(Fields& f) {
    f.Operation("OnClick_Back", this, &UnbuiltScreen::OnClick_Back);
}

void UnbuiltScreen::OnClick_Back() {
    AudioManager::Instance()->PlaySoundBtnClose();
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene->IsActive()) return SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    // Hidden at once, while the change to the home screen waits for its turn in the loader.
    SetActive(false);
    scene->guiManager->ShowHomeScreen();
    scene->ResumeState();
}

}  // namespace vx
