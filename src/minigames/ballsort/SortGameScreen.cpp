/*
 * Swaps the world for the puzzle and back. Enabling the screen hides the player and monster and
 * puts the scene in its none state; Hide undoes this and resumes the scene. Both ways out go
 * through Hide, so the two halves stay paired.
 */
#include "minigames/ballsort/SortGameScreen.h"

#include "battle/creature/MonsterController.h"
#include "engine/fields/Fields.h"
#include "minigames/ballsort/BoardManager.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(SortGameScreen);

void SortGameScreen::Describe(Fields& f) {
    f.Require("boardManager", boardManager);
    f.Operation("HideScreen", this, &SortGameScreen::HideScreen);
    f.Operation("ReturnMiniGameScreen", this, &SortGameScreen::ReturnMiniGameScreen);
}

// Showing is tied to enabling, so activating the object is enough to open the puzzle.
void SortGameScreen::OnEnable() {
    BaseScreen::OnEnable();
    ShowScreen();
}

void SortGameScreen::ShowScreen() {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    // The scene may have no player or monster, so each is tested here and in Hide.
    if (scene.player) scene.player->SetActive(false);
    if (scene.monster) scene.monster->SetActive(false);
    scene.NoneState();
}

void SortGameScreen::Hide() {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    if (scene.player) scene.player->SetActive(true);
    if (scene.monster) scene.monster->SetActive(true);
    SetActive(false);
    scene.guiManager->ShowHomeScreen();
    scene.ResumeState();
}

void SortGameScreen::HideScreen() {
    Hide();
    GameplaySceneManager::Instance()->guiManager->ShowHomeScreen();
}

void SortGameScreen::ReturnMiniGameScreen() {
    boardManager->resetLevel();
    Hide();
    // Must follow Hide, which asks for the home screen itself.
    GameplaySceneManager::Instance()->guiManager->ShowMinigameScreen();
}

}  // namespace vx
