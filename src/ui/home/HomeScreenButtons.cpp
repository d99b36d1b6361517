/*
 * Connects the HUD's buttons to what they start: minigames, map changes and abilities that need an
 * unlock. DescribeButtons, called from Describe, registers the button fields and exposes the
 * handlers as named operations. The minigame handlers mark their game as played in MinigameData
 * and then hand over to a scene or a GUI screen. Fishing, surfing and breaking go through
 * RunOrRefuse instead, which either runs the action or shows a localized refusal.
 */
#include "core/data/AssetsSO.h"
#include "core/data/DatasSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/services/LocalizationData.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "minigames/race/CompleteRacePopup.h"
#include "minigames/rps/RPSScreen.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

namespace {

constexpr float MUSIC_FADE_SECONDS = 0.5f;

void Click() {
    AudioManager::Instance()->PlaySoundBtnClick();
}

// The string is passed on to analytics as it is, so a changed spelling would be reported as a
// different minigame.
void ReportChoice(const std::string& minigame) {
    FirebaseManager::Instance()->Event_ClickChooseMinigame(minigame);
}

void FadeMusicOut() {
    AudioManager::Instance()->TweeningBGMusicVolumn(0, MUSIC_FADE_SECONDS);
}

// The click sounds whether or not the action may run. A refusal leaves the action uncalled and
// shows its text as a notice.
void RunOrRefuse(bool isAllowed, const Action& action, const Asset<LocalizationData>& refusal) {
    Click();
    if (isAllowed) return Call(action);
    GuiManager::Instance()->ShowNotifyText(refusal->GetText());
}

}  // namespace

void HomeScreen::DescribeButtons(Fields& f) {
    f.Require("fishingBtn", fishingBtn);
    f.Require("diggingBtn", diggingBtn);
    f.Require("moveToCityBtn", moveToCityBtn);
    f.Require("racingBtn", racingBtn);
    f.Require("goInsideBtn", goInsideBtn);
    f.Require("goOutsideBtn", goOutsideBtn);
    f.Require("goToLayerBtn", goToLayerBtn);
    f.Require("rpsBtn", rpsBtn);
    f.Require("monsterSortBtn", monsterSortBtn);
    f.Require("surfingBtn", surfingBtn);
    f.Require("breakingBtn", breakingBtn);
    f.Require("connectBtn", connectBtn);
    f.Operation("OnClick_StartFishing", this, &HomeScreen::OnClick_StartFishing);
    f.Operation("OnClick_StartDigging", this, &HomeScreen::OnClick_StartDigging);
    f.Operation("OnClick_StartMonsterRacing", this, &HomeScreen::OnClick_StartMonsterRacing);
    f.Operation("OnClick_StartRPS", this, &HomeScreen::OnClick_StartRPS);
    f.Operation("OnClick_StartMonsterSorting", this, &HomeScreen::OnClick_StartMonsterSorting);
    f.Operation("OnClick_MonsterSort", this, &HomeScreen::OnClick_MonsterSort);
    f.Operation("OnClick_StartSurfing", this, &HomeScreen::OnClick_StartSurfing);
    f.Operation("OnClick_BreakingWall", this, &HomeScreen::OnClick_BreakingWall);
    f.Operation("OnClick_StartConnecting", this, &HomeScreen::OnClick_StartConnecting);
    f.Operation("OnClick_StartRunning", this, &HomeScreen::OnClick_StartRunning);
    f.Operation("OnClick_GoInside", this, &HomeScreen::OnClick_GoInside);
    f.Operation("OnClick_GoOutside", this, &HomeScreen::OnClick_GoOutside);
    f.Operation("OnClick_GoInsideLayer", this, &HomeScreen::OnClick_GoInsideLayer);
    f.Operation("OnClick_ChangeVehicle", this, &HomeScreen::OnClick_ChangeVehicle);
    f.Operation("OnClick_HideMovingTut", this, &HomeScreen::OnClick_HideMovingTut);
}

void HomeScreen::OnClick_StartFishing() {
    const auto fish = [] { GameplaySceneManager::Instance()->ChangeState(GameState::Fishing); };
    // Having no rod is stored as NONE, so any other id lets the player fish.
    RunOrRefuse(UserData().currentRodID != UserDataRuntime::NONE, fish, AssetsSO::Instance()->localizationCantFishing);
}

void HomeScreen::OnClick_StartSurfing() {
    // Runs the callback as it stands at the moment of the press, so whoever shows the button has
    // to set its listener beforehand.
    RunOrRefuse(UserData().canSurfing, surfingCallback, AssetsSO::Instance()->localizationCantSurfing);
}

void HomeScreen::OnClick_BreakingWall() {
    RunOrRefuse(UserData().canBreaking, breakingCallback, AssetsSO::Instance()->localizationCantBreaking);
}

void HomeScreen::OnClick_StartDigging() {
    ReportChoice("Digging");
    Click();
    // Set before the scene is loaded, so the flag already holds when that scene starts.
    MinigameData().diggingDataRuntime.hasPlayed = true;
    FadeMusicOut();
    SingletonSceneManager::Instance()->LoadAdditiveDiggingScene();
}

void HomeScreen::OnClick_StartMonsterRacing() {
    ReportChoice("Monster_racing");
    Click();
    MonsterRaceDataRuntime& race = MinigameData().monsterRaceDataRuntime;
    race.hasPlayed = true;
    // Past the last level there is no asset to play, so the popup shows instead. With 10 assets,
    // level 9 still opens the scene and level 10 does not. The return comes before the fade, so
    // the music plays on behind the popup, while hasPlayed is set either way.
    if (race.level >= std::ssize(AssetsSO::Instance()->textAssetsSO->monsterRaceLevelAssetsSO->levelAssets)) {
        return completeRacePopup->Show();
    }
    FadeMusicOut();
    SingletonSceneManager::Instance()->LoadAdditiveMonsterRaceScene({}, Guard([this] { completeRacePopup->Show(); }));
}

void HomeScreen::OnClick_StartRPS() {
    MinigameData().rpsDataRuntime.hasPlayed = true;
    ReportChoice("RPS");
    Click();
    // The set-up is passed as a callback, so rpsScreen is looked up when that callback runs and
    // not at the press.
    GuiManager::Instance()->ShowRPSScreen(
        [] { GuiManager::Instance()->rpsScreen->Init(DatasSO::Instance()->rpsDataSO, MinigameData().rpsDataRuntime); });
}

void HomeScreen::OnClick_StartMonsterSorting() {
    ReportChoice("Monster Sorting");
    // The rest is shared with OnClick_MonsterSort, which opens the same game without reporting a
    // choice.
    OnClick_MonsterSort();
}

void HomeScreen::OnClick_MonsterSort() {
    MinigameData().sortGameDataRuntime.hasPlayed = true;
    Click();
    GuiManager::Instance()->ShowSortGameScreen();
}

void HomeScreen::OnClick_StartConnecting() {
    Click();
    GameplaySceneManager::Instance()->ChangeState(GameState::Connecting);
}

void HomeScreen::OnClick_StartRunning() {
    // Reported like a minigame, but it leads to a city map and sets no hasPlayed flag.
    ReportChoice("Running");
    Click();
    GameplaySceneManager::Instance()->LoadTargetCityMap();
}

void HomeScreen::OnClick_GoInside() {
    // The door handlers play a door sound in place of the usual click.
    AudioManager::Instance()->PlaySoundOpenDoor();
    GameplaySceneManager::Instance()->LoadTargetRoomMap();
}

void HomeScreen::OnClick_GoOutside() {
    AudioManager::Instance()->PlaySoundCloseDoor();
    GameplaySceneManager::Instance()->ReturnToMainWorld();
}

void HomeScreen::OnClick_GoInsideLayer() {
    AudioManager::Instance()->PlaySoundOpenDoor();
    GameplaySceneManager::Instance()->LoadTargetRoomLayer(false);
}

// The id is ignored, so the game state resumes in the same way for each vehicle.
void HomeScreen::OnClick_ChangeVehicle(int) {
    Click();
    GameplaySceneManager::Instance()->ResumeState();
}

void HomeScreen::OnClick_HideMovingTut() {
    // Further calls change nothing. The flag has to be cleared along with the object, since
    // HomeScreen::OnEnable sets the hint from it and would bring the hint back on the next show.
    if (!OtherData().tutMove) return;
    OtherData().tutMove = false;
    tutMove->SetActive(false);
}

}  // namespace vx
