/*
 * Puts previews on a small stage and turns its camera on while something is shown. Characters,
 * creatures and badges go through StartView into one slot, which EndView clears; hats, vehicles
 * and rods are added to the character already in that slot. Eggs come from a pool and have their
 * own reference, while a gift box belongs to the caller until it is handed back. Everything is
 * placed under the root, and eggs and boxes are given its layer explicitly.
 */
#include "world/creation/CharacterView.h"

#include "battle/controller/VersusView.h"
#include "battle/creature/MonsterController.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "world/creation/IView.h"
#include "world/objects/Badges.h"
#include "world/objects/GiftBoxController.h"
#include "world/player/PlayerController.h"

namespace vx {

namespace {

constexpr float DEGREES_PER_SECOND = 150;
// Indexed by evolution stage, so a stage has to be 0, 1 or 2. Later stages are shown smaller.
constexpr float SCALE_BY_STAGE[] = {1, 0.7f, 0.65f};
constexpr float VANISHED_SCALE = 0.01f;
constexpr float EGG_SCALE = 0.75f;
constexpr float ROCKING_SECONDS = 1;
constexpr float HATCHING_SECONDS = 2.5f;
const Tweens::Shake ROCKING{.strength = {15, 0, 15}, .vibrato = 10, .randomness = 50};
const Tweens::Shake HATCHING{.strength = {10, 0, 10}, .vibrato = 25, .randomness = 50, .fadeOut = false};

}  // namespace

VX_REGISTER(CharacterView);

void CharacterView::Describe(Fields& f) {
    f.Require("cameraView", cameraView);
    f.Require("root", root);
    f.Add("versusView", versusView);
}

void CharacterView::ShowVersusView(int skinID, int opponentID, int opponentLevel) {
    if (!versusView) return;
    // Active first: the figures' cheers are timers of the stage.
    versusView->SetActive(true);
    // Show comes before the camera, so the figures are set up when the picture starts.
    versusView->Show(skinID, opponentID, opponentLevel);
    ShowCamera(true);
}

void CharacterView::HideVersusView() {
    if (!versusView) return;
    versusView->Hide();
    versusView->SetActive(false);
    ShowCamera(false);
}

void CharacterView::ShowCamera(bool show) {
    cameraView->SetActive(show);
}

GiftBoxController& CharacterView::StartViewBox(int id) {
    GiftBoxController& box = AssetsSO::Instance()->GetGiftBoxController(id).Instantiate(root.Get());
    box.GetObject().SetLocalPosition(Vec3(0));
    // The whole tree takes the layer, since child objects carry layers of their own.
    SetLayerOfTree(box.GetObject(), root->layer);
    ShowCamera(true);
    return box;
}

void CharacterView::EndViewBox(GiftBoxController& box) {
    ShowCamera(false);
    box.GetObject().Destroy();
}

void CharacterView::StartViewBadges(int id) {
    StartView(AssetsSO::Instance()->GetBadgesAsset(id).prefab);
}

Object& CharacterView::StartView(const Template<>& body) {
    ShowCamera(true);
    return currentView.Show(body, *root, root->Position());
}

void CharacterView::EndView() {
    ShowCamera(false);
    currentView.Clear();
}

void CharacterView::StartViewCharacter(int outfit) {
    // Dress runs on the new body at once, before a hat, vehicle or rod can be tried on it.
    StartView(AssetsSO::Instance()->GetPlayerPrefab(outfit)).Require<PlayerController>().Dress();
}

void CharacterView::StartViewHat(int id) {
    ShowCamera(true);
    // Needs a character on the stage: the slot is used without a check, and Require asks its
    // object for a PlayerController. The vehicle and rod methods rely on the same.
    currentView->Require<PlayerController>().SpawnHat(id);
}

void CharacterView::StartViewVehicle(int id) {
    ShowCamera(true);
    currentView->Require<PlayerController>().SpawnVehicle(id);
}

void CharacterView::StartViewRod(int id) {
    ShowCamera(true);
    currentView->Require<PlayerController>().SpawnRod(id);
}

void CharacterView::StartViewMonster(int id, int level, bool isEvoLevel) {
    // An evolution stage is used as it is, while an ordinary level is first looked up for the
    // species. The result picks both the prefab and the scale: stage 1 gives 0.7.
    const int stage = isEvoLevel ? level : DataConfigManager::Instance()->GetEvolutionLevel(id, level);
    Object& body = StartView(AssetsSO::Instance()->GetMonsterPrefab(id, stage));
    body.Require<MonsterController>().PlayVoiceSfx();
    body.SetLocalScale(SCALE_BY_STAGE[stage]);
}

void CharacterView::RotateMonster(float seconds) {
    // The turn is relative, so it starts from whatever angle DoRotate left. For 2 seconds the
    // creature shrinks to 0.01 during the first and keeps turning through the second.
    Tweens::Rotate(*currentView, UP * -360.0f, seconds).SetRelative().SetEase(Ease::Linear);
    Tweens::Scale(*currentView, VANISHED_SCALE, seconds / 2).SetEase(Ease::Linear);
}

void CharacterView::DoScale(float seconds) {
    // The view ends only on completion, so the creature stays in the slot and the camera stays on
    // while it shrinks.
    Tweens::Scale(*currentView, 0.0f, seconds).OnComplete(Guard([this] { EndViewMonster(); }));
}

void CharacterView::StartViewEgg(int id) {
    // Returns an egg still on the stage to the pool. This also turns the camera off, which is why
    // ShowCamera(true) has to follow it.
    EndViewEgg();
    ShowCamera(true);
    _currentEgg = Pool::Spawn(AssetsSO::Instance()->GetItemAsset(id).prefab, root.Get());
    SetLayerOfTree(*_currentEgg, root->layer);
    _currentEgg->SetLocalPosition(Vec3(0));
    _currentEgg->SetLocalScale(EGG_SCALE);
    // Loops without end, so something else has to stop it; EggShake does so before its own shake.
    Tweens::ShakeRotation(*_currentEgg, ROCKING_SECONDS, ROCKING).SetLoops(Tween::FOREVER).SetRealTime();
}

void CharacterView::EggShake(Action callback) {
    // The endless rocking is killed first, or two tweens would drive the same rotation. An egg
    // must be on the stage. It stays there after the callback, until EndViewEgg.
    Tweens::Kill(*_currentEgg);
    Tweens::ShakeRotation(*_currentEgg, HATCHING_SECONDS, HATCHING).OnComplete(std::move(callback));
}

void CharacterView::EndViewEgg() {
    ShowCamera(false);
    // The reference is emptied as the egg goes back, so a second call finds nothing to despawn.
    if (_currentEgg) Pool::Despawn(*std::exchange(_currentEgg, nullptr));
}

void CharacterView::StartViewAction() {
    if (currentView) currentView->Require<IView>().StartViewAction();
}

void CharacterView::DoRotate(float amount) {
    if (!currentView) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: an amount of 1
    // over 0.02 seconds turns it by 3 degrees, and a negative amount turns it the other way.
    currentView->SetLocalEuler(currentView->LocalEuler() + UP * (Time::Delta() * amount * DEGREES_PER_SECOND));
}

}  // namespace vx
