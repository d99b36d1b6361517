/*
 * Lets the player pick a place, confirm it and be moved there with the monster after a short
 * delay. SelectPlace stores the target and reveals the confirm button, OnClick_Travel switches
 * both capsules off and schedules Arrive, and Arrive moves the bodies and returns to the home
 * screen.
 */
#include "world/objects/FastTravelScreen.h"

#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(FastTravelScreen);

void FastTravelScreen::Describe(Fields& f) {
    f.Require("btnConfirm", btnConfirm);
    f.Operation("SelectPlace", this, &FastTravelScreen::SelectPlace);
    f.Operation("OnClick_Travel", this, &FastTravelScreen::OnClick_Travel);
    f.Operation("OnClick_Back", this, &FastTravelScreen::OnClick_Back);
}

void FastTravelScreen::OnEnable() {
    BaseScreen::OnEnable();
    btnConfirm->SetActive(false);
}

void FastTravelScreen::SelectPlace(const std::string& place) {
    selectedPlace = ResolveReference(GetObject(), place);
    btnConfirm->SetActive(true);
}

void FastTravelScreen::OnClick_Travel() {
    // Nothing is switched off without a target, since only Arrive switches the capsules back on.
    if (!selectedPlace) return;
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.player->Capsule().SetEnabled(false);
    scene.monster->Capsule().SetEnabled(false);
    // Copied now, so picking another place during the delay does not change this trip.
    const Vec3 destination = selectedPlace->Position();
    Timer::Schedule(this, TRAVEL_DELAY, [this, destination] { Arrive(destination); });
}

void FastTravelScreen::Arrive(const Vec3& destination) {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    // Has to come before the loop, so that the smoke marks where the player left from.
    EffectManager::Instance()->SpawnSmokeExplosion(scene.player->Position());
    for (BaseController* body : std::array<BaseController*, 2>{scene.player.Get(), scene.monster.Get()}) {
        body->GetObject().SetPosition(destination);
        // Each capsule comes back only once its body stands at the destination.
        body->Capsule().SetEnabled(true);
    }
    GuiManager::Instance()->ShowHomeScreen();
}

void FastTravelScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
}

}  // namespace vx
