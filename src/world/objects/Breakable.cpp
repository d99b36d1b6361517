/*
 * Offers the break button while the player is near and gives derived classes the steps of
 * breaking. Entering shows the button and binds it to StartBreaking, which each derived class
 * supplies; leaving hides it. ShowStanding and HoldPlayer switch several things together, so that
 * none is left behind.
 */
#include "world/objects/Breakable.h"

#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void Breakable::Describe(Fields& f) {
    f.Require("model", model);
    f.Require("effectBreakWall", effectBreakWall);
    f.Require("colliderWall", colliderWall);
    f.Require("triggerWall", triggerWall);
    f.Operation("OnPlayerEnterInteracting", this, &Breakable::OnPlayerEnterInteracting);
    f.Operation("OnPlayerExitInteracting", this, &Breakable::OnPlayerExitInteracting);
}

void Breakable::OnPlayerEnterInteracting() {
    HomeScreen& home = *GuiManager::Instance()->homeScreen;
    home.breakingBtn->SetActive(true);
    home.SetListenerBreaking(Guard([this] { StartBreaking(); }));
}

void Breakable::OnPlayerExitInteracting() {
    GuiManager::Instance()->homeScreen->breakingBtn->SetActive(false);
}

void Breakable::ShowStanding(bool isStanding) {
    model->SetActive(isStanding);
    colliderWall->SetEnabled(isStanding);
    triggerWall->SetActive(isStanding);
}

// A bonus speed of 0 stops the player and 1 is the normal value. A hold needs a matching release,
// or the player stays stuck without the HUD.
void Breakable::HoldPlayer(bool isHeld) {
    GuiManager& gui = *GuiManager::Instance();
    GameplaySceneManager::Instance()->player->SetBonusSpeed(isHeld ? 0 : 1);
    gui.homeScreen->ShowMainPanel(!isHeld);
    isHeld ? gui.TempDisableBottomMenu() : gui.ResumeBottomMenu();
}

}  // namespace vx
