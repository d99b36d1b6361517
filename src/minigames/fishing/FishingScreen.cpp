/*
 * Leads one round of fishing from the cast to its result. Starting makes the player cast and
 * launches a routine that opens the catch bar after the wait for a bite. The bar reports back
 * through the two callbacks given in Init: a win stays in fishing until the creature's card is
 * shown, a loss resumes the game's state.
 */
#include "minigames/fishing/FishingScreen.h"

#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingRewardPopup.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// Null when there is no scene manager or no player; callers then skip the player's part.
PlayerController* Player() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    return scene ? scene->player.Get() : nullptr;
}

}  // namespace

VX_REGISTER(FishingScreen);

void FishingScreen::Describe(Fields& f) {
    f.Require("fishingMiniGame", fishingMiniGame);
    f.Require("fishingRewardPopup", fishingRewardPopup);
    f.Require("fishingTut", fishingTut);
    f.Operation("OnClick_Back", this, &FishingScreen::OnClick_Back);
}

void FishingScreen::Init(const ScreenAsset& screenAsset) {
    BaseScreen::Init(screenAsset);
    fishingMiniGame->Init(Guard([this] { OnCatchFish(); }), Guard([this] { OnLoseFish(); }));
}

void FishingScreen::Init() {
    fishingRewardPopup->SetActive(false);
    fishingMiniGame->SetActive(false);
    fishingTut->SetActive(false);
    fishCoroutine.Stop();
}

void FishingScreen::EndFishing() {
    // Stopped first, so that a bite still due cannot start a catch on a screen that is closing.
    fishCoroutine.Stop();
    // An open card holds the world still.
    fishingRewardPopup->Abandon();
    fishingMiniGame->SetActive(false);
    fishingTut->SetActive(false);
}

void FishingScreen::OnClick_StartFishingGame() {
    LogEvent("Fishing_Start");
    if (const Ref<FirebaseManager> analytics = FirebaseManager::Instance()) analytics->EventMinigameFish();
    // A routine left from an earlier start would open the catch bar before the new wait is over.
    fishCoroutine.Stop();
    if (PlayerController* player = Player()) player->StartFishing();
    fishCoroutine = StartRoutine(IECatchFish());
    AudioManager::Instance()->PlaySoundBtnClick();
}

Routine FishingScreen::IECatchFish() {
    static const Wait wait = Seconds(BITE_SECONDS);
    co_await wait;
    // The rod's delay and flight take 0.75 + 1.5 = 2.25 seconds, less than the 4 of the bite, so a
    // cast begun together with this routine has landed and activated the mini-game by now.
    fishingMiniGame->StartCatchFish();
    if (_onStartCatchFish) _onStartCatchFish();
}

void FishingScreen::OnCatchFish() {
    LogEvent("Fishing_Win");
    if (PlayerController* player = Player()) player->PullFishing();
    fishingTut->SetActive(false);
}

void FishingScreen::OnLoseFish() {
    // The pull comes before the exit, because the end of fishing puts the rod away.
    if (PlayerController* player = Player()) player->PullFishing();
    LogEvent("Fishing_Lose");
    OnClick_Back();
}

void FishingScreen::OnClick_Back() {
    GameplaySceneManager::Instance()->ResumeState();
}

void FishingScreen::ShowMonsterStats(const EnemyDataConfig& enemyDataConfig) {
    fishingRewardPopup->Show();
    fishingRewardPopup->Init(enemyDataConfig);
    // Runs last, so a callback that points at the card's fight button finds the card shown and
    // filled.
    if (_onShowStat) _onShowStat();
}

void FishingScreen::OnShowTutFishing() {
    fishingTut->SetActive(true);
}

void FishingScreen::OnShowTutFightFishing(Action other) {
    fishingRewardPopup->ShowTutFightFishPopup(std::move(other));
}

}  // namespace vx
