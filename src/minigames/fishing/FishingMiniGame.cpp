/*
 * Runs the catch meter of the fishing game. Each update raises the percentage while the trigger
 * flag is set and lowers it otherwise, and PullRod pushes the bar and arms the loss once the meter
 * is high enough. A full meter is a catch and an armed one that falls to zero is a loss; both pass
 * through EndCatch before their callback runs. Enabling resets the round but leaves the panel
 * hidden until StartCatchFish shows it.
 */
#include "minigames/fishing/FishingMiniGame.h"

#include <algorithm>

#include "battle/creature/EffectManager.h"
#include "engine/Time.h"
#include "engine/canvas/CanvasBody.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "minigames/fishing/FishingAreaController.h"
#include "minigames/fishing/FishingRodController.h"
#include "minigames/fishing/FishingState.h"
#include "minigames/fishing/NPCFishingArea.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(FishingMiniGame);

void FishingMiniGame::Describe(Fields& f) {
    f.Require("catchingbar", catchingbar);
    f.Require("imageFishBarFill", imageFishBarFill);
    f.Require("catchProgressBar", catchProgressBar);
    f.Require("background", background);
    f.Add("pullControl", pullControl);
    f.Add("catchMultiplier", catchMultiplier);
    f.Add("catchingForce", catchingForce);
    f.Operation("PullRod", this, &FishingMiniGame::PullRod);
}

FishingMiniGame::Meter FishingMiniGame::StepMeter(float percentage, bool inTrigger, bool isFishing, float multiplier,
                                                  float seconds) {
    // With a multiplier of 10, half a second takes 40 to 45 inside the trigger and to 35 outside
    // it.
    const float change = multiplier * seconds;
    percentage += inTrigger ? change : -change;
    // Taken before the clamp, so in the step of a catch it is 1 or slightly more, although the
    // percentage returned is 0.
    const float fill = percentage / FULL;
    percentage = std::clamp(percentage, 0.0f, FULL);
    // The returned zero makes the next step start from empty and not report the same catch again.
    if (percentage >= FULL) return {0, fill, Outcome::Caught};
    // A round starts at zero, so without the arming flag it would be lost on its first step.
    if (percentage <= 0 && isFishing) return {percentage, fill, Outcome::Lost};
    return {percentage, fill, Outcome::None};
}

void FishingMiniGame::OnCreate() {
    catchingBarRB = catchingbar->Get<CanvasBody>();
    // The bar's place at creation, whose height is where each reset puts it back.
    catchingBarLoc = RectTransform::Of(*catchingbar).AnchoredPosition();
    catchProgressBar->SetRange(0, FULL);
}

void FishingMiniGame::Init(Action onSucessFish, Action onFailFish) {
    _onSuccessFish = std::move(onSucessFish);
    _onFailFish = std::move(onFailFish);
}

void FishingMiniGame::OnEnable() {
    ResetCatch();
    Image& panel = *background;
    // The fade runs on the image and the scaling on its object, so both are cleared before new
    // tweens start.
    Tweens::Kill(panel);
    Tweens::Kill(panel.GetObject());
    panel.SetAlpha(0);
    panel.GetObject().SetLocalScale(1);
    Tweens::Fade(panel, SHOWN_ALPHA, SHOW_SECONDS).SetEase(Ease::InQuart).SetRealTime();
    Tweens::Scale(panel.GetObject(), SHOWN_SCALE, SHOW_SECONDS).SetEase(Ease::InQuart).SetRealTime();
    IsCatchComplete = false;
    ShowBackground(false);
}

void FishingMiniGame::ResetCatch() {
    catchPercentage = 0;
    isFishing = false;
    inTrigger = false;
    imageFishBarFill->SetFillAmount(0);
    catchProgressBar->SetValue(0);
    if (catchingBarRB) catchingBarRB->PlaceAt(catchingBarLoc.y);
}

void FishingMiniGame::StartCatchFish() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    const PlayerController* player = scene ? scene->player.Get() : nullptr;
    const Ref<EffectManager> effects = EffectManager::Instance();
    // The splash is an extra: if the scene, player, rod or effects are absent, it is skipped and
    // the panel still opens. It appears at alterDot once the rod is cast and at originDot before
    // that.
    if (player && player->fishingRodController && effects) {
        const FishingRodController& rod = *player->fishingRodController;
        const Object& dot = rod.IsCast() ? *rod.alterDot : *rod.originDot;
        effects->SpawnEffect(effects->waterSplashEffect, dot.Position(), FishingRodController::EFFECT_SECONDS);
    }
    ShowBackground(true);
}

void FishingMiniGame::ShowBackground(bool isShown) {
    background->SetActive(isShown);
    // The pull control is optional, unlike the background.
    if (pullControl) pullControl->SetActive(isShown);
}

void FishingMiniGame::PullRod() {
    // Scaled by the frame time, so a pull repeated every frame adds up to about the same push at
    // any frame rate.
    if (catchingBarRB) catchingBarRB->AddForce(catchingForce * Time::Delta());
    // Once set, the flag outlasts a later drop below the threshold, which is what lets the meter
    // fall to zero and lose the fish.
    if (catchPercentage > ARMING_PERCENTAGE) isFishing = true;
}

void FishingMiniGame::OnUpdate() {
    const Meter meter = StepMeter(catchPercentage, inTrigger, isFishing, catchMultiplier, Time::Delta());
    imageFishBarFill->SetFillAmount(meter.fill);
    catchPercentage = meter.percentage;
    catchProgressBar->SetValue(catchPercentage);
    // The bars and the percentage are written first, so the callbacks run from here find this
    // frame's values.
    if (meter.outcome == Outcome::Caught) FishCaught();
    if (meter.outcome == Outcome::Lost) LoseFish();
}

// Shared by both endings and run before their callbacks, which therefore find the round disarmed,
// marked complete and its panel hidden.
void FishingMiniGame::EndCatch() {
    isFishing = false;
    IsCatchComplete = true;
    ShowBackground(false);
    if (catchingBarRB) catchingBarRB->PlaceAt(catchingBarLoc.y);
}

void FishingMiniGame::FishCaught() {
    EndCatch();
    if (_onSuccessFish) _onSuccessFish();
    // Looks the spot and the player up after the callback, so it works with whatever that left in
    // place.
    PullFishToLand();
}

void FishingMiniGame::LoseFish() {
    EndCatch();
    if (_onFailFish) _onFailFish();
}

void FishingMiniGame::PullFishToLand() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene) return;
    FishingAreaController* spot = scene->fishingState->FishingArea();
    const PlayerController* player = scene->player.Get();
    // With no spot, creature or player there is nothing to land, and the catch has already been
    // reported.
    if (!spot || !spot->npcFishingArea || !player) return;
    const FishingRodController& rod = *player->fishingRodController;
    const Object& body = player->GetObject();
    // The creature lands beside the player, in view of the camera that holds still while the player fishes.
    const Vec3 landing = body.Position() + LANDING_SIDE * body.Right() - LANDING_BACK * body.Forward();
    // The pull starts at alterDot, the point where a cast rod made its splash.
    spot->npcFishingArea->PullFromFishing(rod.alterDot->Position(), landing);
    spot->npcFishingArea->SetCallbackOnPlayerWinFight(_onWinFishTut);
}

}  // namespace vx
