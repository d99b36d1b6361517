/*
 * Drives the hub from which four minigames are opened. Init ties the race and sort tiles to their
 * participation records, enabling the screen redraws the locks and starts those two tiles ticking,
 * and disabling it stops them. Locks and ticket panels are read from the hasPlayed flags of the
 * saved runtime data, which this code reads but does not set. The click handlers either switch to
 * another screen or load a game's scene on top of the current one.
 */
#include "minigames/hub/MinigameScreen.h"

#include "core/data/AssetsSO.h"
#include "core/data/DatasSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/fields/Fields.h"
#include "minigames/hub/MinigamePanel.h"
#include "minigames/race/CompleteRacePopup.h"
#include "minigames/rps/RPSScreen.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

namespace {

constexpr float MUSIC_FADE_SECONDS = 0.5f;

}  // namespace

VX_REGISTER(MinigameScreen);

void MinigameScreen::Describe(Fields& f) {
    f.Require("RPSPanel", RPSPanel);
    f.Require("monsterDigPanel", monsterDigPanel);
    f.Require("monsterRacingPanel", monsterRacingPanel);
    f.Require("monsterSortPanel", monsterSortPanel);
    f.Require("sortTicketPanel", sortTicketPanel);
    f.Require("raceTicketPanel", raceTicketPanel);
    f.Require("completeRacePopup", completeRacePopup);
    f.Operation("OnClick_RPS", this, &MinigameScreen::OnClick_RPS);
    f.Operation("OnClick_MonsterSort", this, &MinigameScreen::OnClick_MonsterSort);
    f.Operation("OnClick_StartMonsterRacing", this, &MinigameScreen::OnClick_StartMonsterRacing);
    f.Operation("OnClick_StartDigging", this, &MinigameScreen::OnClick_StartDigging);
    f.Operation("OnClick_Back", this, &MinigameScreen::OnClick_Back);
}

void MinigameScreen::Init(const ScreenAsset& screenAsset) {
    BaseScreen::Init(screenAsset);
    // Only the race and the sort have a participation record bound here. The other two tiles get
    // no Init and no ticks, so the hub uses them for their lock alone.
    monsterRacingPanel->Init(MinigameData().monsterRaceDataRuntime.participate);
    monsterSortPanel->Init(MinigameData().sortGameDataRuntime.participate);
}

void MinigameScreen::OnEnable() {
    BaseScreen::OnEnable();
    // Locks are read again at every enabling, so a game first played since the last visit shows
    // unlocked on return.
    CheckButtonPlayable();
    monsterRacingPanel->AddEvent();
    monsterSortPanel->AddEvent();
}

void MinigameScreen::OnDisable() {
    BaseScreen::OnDisable();
    // Pairs with AddEvent in OnEnable, whose ticks run until they are removed; without this the
    // tiles would go on ticking behind a hidden hub.
    monsterRacingPanel->RemoveEvent();
    monsterSortPanel->RemoveEvent();
}

void MinigameScreen::CheckButtonPlayable() {
    const MinigameDataRuntime& games = MinigameData();
    RPSPanel->SetIsLock(!games.rpsDataRuntime.hasPlayed);
    monsterDigPanel->SetIsLock(!games.diggingDataRuntime.hasPlayed);
    monsterRacingPanel->SetIsLock(!games.monsterRaceDataRuntime.hasPlayed);
    monsterSortPanel->SetIsLock(!games.sortGameDataRuntime.hasPlayed);
    // The flag is used the other way round from the locks: hasPlayed true gives SetIsLock(false)
    // but SetActive(true), so tickets appear exactly when the tile unlocks.
    sortTicketPanel->SetActive(games.sortGameDataRuntime.hasPlayed);
    raceTicketPanel->SetActive(games.monsterRaceDataRuntime.hasPlayed);
}

void MinigameScreen::OnClick_RPS() {
    GuiManager::Instance()->ShowRPSScreen(
        [] { GuiManager::Instance()->rpsScreen->Init(DatasSO::Instance()->rpsDataSO, MinigameData().rpsDataRuntime); });
}

void MinigameScreen::OnClick_MonsterSort() {
    GuiManager::Instance()->ShowSortGameScreen();
}

void MinigameScreen::OnClick_StartMonsterRacing() {
    FirebaseManager::Instance()->Event_ClickChooseMinigame("Monster_racing");
    AudioManager::Instance()->PlaySoundBtnClick();
    const int tracks =
        static_cast<int>(AssetsSO::Instance()->textAssetsSO->monsterRaceLevelAssetsSO->levelAssets.size());
    // With 10 tracks, level 9 still loads a race and level 10 shows the popup. Leaving before the
    // fade below keeps the music playing while the player stays in the hub.
    if (MinigameData().monsterRaceDataRuntime.level >= tracks) return completeRacePopup->Show();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, MUSIC_FADE_SECONDS);
    // Leaving the race brings up the home screen, not this one, so the popup that tells of the last track is the home
    // screen's: this one's would stay hidden over a world that it stops.
    SingletonSceneManager::Instance()->LoadAdditiveMonsterRaceScene(
        {}, [] { GuiManager::Instance()->homeScreen->completeRacePopup->Show(); });
}

void MinigameScreen::OnClick_StartDigging() {
    FirebaseManager::Instance()->Event_ClickChooseMinigame("Digging");
    AudioManager::Instance()->PlaySoundBtnClick();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, MUSIC_FADE_SECONDS);
    SingletonSceneManager::Instance()->LoadAdditiveDiggingScene();
}

void MinigameScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
    AudioManager::Instance()->PlaySoundBtnClose();
}

}  // namespace vx
