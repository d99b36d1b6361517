#include <gtest/gtest.h>

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/save/records/MinigameParticipate.h"
#include "core/services/RealTimeCounter.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/Time.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "minigames/hub/MinigameScreen.h"
#include "minigames/race/BaseMonsterRaceController.h"
#include "minigames/race/CompleteRacePopup.h"
#include "minigames/race/LevelRaceData.h"
#include "minigames/race/ModuleRace.h"
#include "minigames/race/MonsterRaceGameplayController.h"
#include "minigames/race/MonsterRaceIntroPanel.h"
#include "minigames/race/MonsterRaceLosePanel.h"
#include "minigames/race/MonsterRaceOutroPanel.h"
#include "minigames/race/MonsterRaceRevivePanel.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "minigames/race/MonsterRaceUIController.h"
#include "minigames/race/MonstersRacingController.h"
#include "minigames/race/MoveableEnviromentTrigger.h"
#include "minigames/race/RaceModuleController.h"
#include "shop/ads/AdsController.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"
#include "world/player/BaseController.h"

namespace vx {
namespace {

/// The race scene as the player goes through it: its three rewarded ads, which pay only once watched, and the way out
/// once every track is won.
class MonsterRaceSceneTest : public GameplayTest {
protected:
    /// Tracks 2 and 3 lead a walker into a pond, where it drowns unless the player switches.
    static constexpr int POND_TRACK = 1;
    /// The outro's reward group is live once its stars and prize have come in.
    static constexpr float OUTRO_SECONDS = 12;

    void LoadRace() {
        SingletonSceneManager::Instance()->LoadAdditiveMonsterRaceScene({}, {});
        RunFor(3);
    }

    static MonsterRaceSceneManager& Race() { return *MonsterRaceSceneManager::Instance(); }
    static MonstersRacingController& Lanes() { return *MonstersRacingController::Instance(); }
    static MonsterRaceUIController& Panels() { return *Race().monsterRaceUIController; }
    static MinigameParticipate& Plays() { return MinigameData().monsterRaceDataRuntime.participate; }
    /// No ad is loaded in a test, so a rewarded ad fails unless the ad layer is told to skip it.
    static void AdsPlay(bool watched) { AdsController::Instance()->dontShowForTest = watched; }

    /// Sets the track up and lets it go, without the countdown.
    void StartTrack(int level) {
        MinigameData().monsterRaceDataRuntime.level = level;
        Race().InitAsync();
        RunFor(0.1);
        Race().StartGame();
    }

    /// Lets the player's racer run on by itself until the race is over.
    void RunUntilOver(float limit = 40) {
        for (float time = 0; time < limit && Lanes().IsPlaying(); time += 0.1f) RunFor(0.1);
    }

    static float FirstTriggerZ(MoveableEnviromentType surface) {
        for (const Ref<ModuleRace>& module : Race().monsterRaceGameplayController->raceModuleController->Modules()) {
            for (const Ref<MoveableEnviromentTrigger>& trigger : module->moveableEnviromentTrigger) {
                if (trigger->moveableSurface == surface) return trigger->Position().z;
            }
        }
        return 0;
    }

    /// Wins a track in first place: the player's racer is put just before the line.
    void WinTrack(int level) {
        StartTrack(level);
        const float finishZ = Race().monsterRaceGameplayController->raceModuleController->FinishPos().z;
        Lanes().CurrentPlayerMonster()->controller->SetTransform(Vec3(2.5f, 0, finishZ - 1.5f), Quat(1, 0, 0, 0));
        RunUntilOver(5);
        ASSERT_EQ(Lanes().PlayerPlace(), 1);
        RunFor(OUTRO_SECONDS);
        ASSERT_TRUE(Panels().monsterRaceOutroPanel->IsActiveInHierarchy());
    }
};

TEST_F(MonsterRaceSceneTest, WithNoFreePlayLeftAWatchedAdGivesFourAndTheRaceItStartsCostsNone) {
    LoadRace();
    // Spent just now, so that no free play comes back while the test runs.
    Plays().freeLeftCount = 0;
    Plays().SetTimeCanParticipateFreeAddFiveMin(RealTimeCounter::Now());
    Race().InitAsync();
    RunFor(1);
    MonsterRaceIntroPanel& intro = *Panels().monsterRaceIntroPanel;
    EXPECT_EQ(intro.startTxt->Text(), "<sprite=0> Watch to start");

    AdsPlay(false);
    intro.OnClickButton_StartGame();
    RunFor(4);
    EXPECT_EQ(Plays().freeLeftCount, 0);
    EXPECT_TRUE(intro.btnStart->IsActive());
    EXPECT_FALSE(Lanes().IsPlaying());

    AdsPlay(true);
    intro.OnClickButton_StartGame();
    EXPECT_FALSE(intro.btnStart->IsActive());
    RunFor(4);
    EXPECT_TRUE(Lanes().IsPlaying());
    EXPECT_EQ(Plays().freeLeftCount, 4);
}

TEST_F(MonsterRaceSceneTest, ATicketStartNeedsATicketTakesOneAndLeavesTheFreePlays) {
    LoadRace();
    MonsterRaceIntroPanel& intro = *Panels().monsterRaceIntroPanel;
    const int plays = Plays().freeLeftCount;
    EXPECT_FALSE(intro.btnTicket->IsActive());
    intro.OnClick_StartTicket();
    RunFor(4);
    EXPECT_FALSE(Lanes().IsPlaying());

    BagData().AddItem(MonsterRaceIntroPanel::RACE_TICKET, 2);
    Race().InitAsync();
    RunFor(1);
    ASSERT_TRUE(intro.btnTicket->IsActive());
    intro.OnClick_StartTicket();
    // The countdown leaves no way to start a second time.
    EXPECT_FALSE(intro.btnTicket->IsActive() || intro.btnStart->IsActive() || intro.btnQuit->IsActive());
    RunFor(4);
    EXPECT_TRUE(Lanes().IsPlaying());
    EXPECT_EQ(BagData().CountOf(MonsterRaceIntroPanel::RACE_TICKET), 1);
    EXPECT_EQ(Plays().freeLeftCount, plays);
}

TEST_F(MonsterRaceSceneTest, AWatchedReviveAdPutsTheRacerThatSuitsTheCheckpointBackThereAndTheRaceGoesOn) {
    LoadRace();
    StartTrack(POND_TRACK);
    RunUntilOver();
    ASSERT_FALSE(Lanes().IsPlaying());
    ASSERT_EQ(Lanes().PlayerPlace(), 0);
    MonsterRaceLosePanel& lose = *Panels().monsterRaceLosePanel;
    RunFor(2);
    ASSERT_TRUE(lose.IsActiveInHierarchy());

    AdsPlay(false);
    lose.OnButtonClick_Revive();
    RunFor(1);
    EXPECT_FALSE(Panels().monsterRaceRevivePanel->IsActiveInHierarchy());
    EXPECT_FALSE(Lanes().IsPlaying());

    AdsPlay(true);
    lose.OnButtonClick_Revive();
    RunFor(0.7);
    ASSERT_TRUE(Panels().monsterRaceRevivePanel->IsActiveInHierarchy());
    const BaseMonsterRaceController& racer = *Lanes().CurrentPlayerMonster();
    EXPECT_EQ(racer.Kind(), MonsterRaceKind::Swim);
    EXPECT_TRUE(racer.IsPauseMonster);
    EXPECT_NEAR(racer.Position().z, FirstTriggerZ(MoveableEnviromentType::Water), 0.5f);
    EXPECT_FALSE(Lanes().IsPlaying());

    RunFor(Panels().monsterRaceRevivePanel->_countdownTime + 0.5f);
    EXPECT_TRUE(Lanes().IsPlaying());
    EXPECT_FALSE(racer.IsPauseMonster);
    RunUntilOver();
    EXPECT_NE(Lanes().PlayerPlace(), 0) << "the swimmer crosses the pond and the race is won";
}

TEST_F(MonsterRaceSceneTest, ARevivePastACheckpointThatNoRacerOfTheListSuitsKeepsTheRacerItHas) {
    // A walker and a swimmer only, before a cliff: the walker stops at its foot, where the checkpoint is the wall's.
    std::string& file = AssetsSO::Instance()->textAssetsSO->monsterRaceLevelAssetsSO->levelAssets.at(0)->bytes;
    const std::string shipped = file;
    LevelRaceData level = LevelRaceData::Read(shipped);
    level.monsterRaces = {0, 7};
    level.moduleMonsterDatas.clear();
    level.moduleRaceDatas = {{.key = "wall"}, {.key = "ground"}};
    file = LevelRaceData::Write(level);
    LoadRace();
    StartTrack(0);
    RunFor(4);
    const BaseMonsterRaceController& walker = *Lanes().CurrentPlayerMonster();
    ASSERT_EQ(walker.CurrentMoveableSurface(), MoveableEnviromentType::Wall);

    Race().LoseGame();
    Race().ReviveGame();
    EXPECT_EQ(Lanes().CurrentPlayerMonsterIndex, 0);
    EXPECT_EQ(Lanes().CurrentPlayerMonster(), &walker);
    EXPECT_EQ(walker.CurrentMoveableSurface(), MoveableEnviromentType::Wall);
    file = shipped;
}

TEST_F(MonsterRaceSceneTest, OnlyAWatchedAdTriplesThePrizeAndContinuingPaysItOnce) {
    LoadRace();
    // The first track won in first place is worth 30 coins.
    for (const auto& [triple, paid] : {std::pair(true, 90), std::pair(false, 30)}) {
        SCOPED_TRACE(triple ? "x3" : "continue");
        WinTrack(0);
        MonsterRaceOutroPanel& outro = *Panels().monsterRaceOutroPanel;
        const int before = UserData().Coin();
        if (triple) {
            AdsPlay(false);
            outro.OnButtonClick_X3Reward();
            RunFor(1);
            EXPECT_EQ(UserData().Coin(), before);
            AdsPlay(true);
            outro.OnButtonClick_X3Reward();
        } else {
            AdsPlay(false);
            outro.OnButtonClick_Continue();
        }
        EXPECT_EQ(UserData().Coin(), before + paid);
        // The fade ends in the next track's intro.
        RunFor(2);
        EXPECT_EQ(MinigameData().monsterRaceDataRuntime.level, 1);
        EXPECT_TRUE(Panels().monsterRaceIntroPanel->btnStart->IsActiveInHierarchy());
        EXPECT_EQ(UserData().Coin(), before + paid);
    }
}

TEST_F(MonsterRaceSceneTest, NothingThatHappensToARacerAfterTheRaceEndsChangesItsOutcome) {
    LoadRace();
    // A death zone touched past the line does not turn a win into a loss.
    StartTrack(0);
    const float finishZ = Race().monsterRaceGameplayController->raceModuleController->FinishPos().z;
    Lanes().CurrentPlayerMonster()->controller->SetTransform(Vec3(2.5f, 0, finishZ - 1.5f), Quat(1, 0, 0, 0));
    RunUntilOver(5);
    ASSERT_EQ(Lanes().PlayerPlace(), 1);
    Lanes().CurrentPlayerMonster()->SetDeathEnviroment();
    RunFor(OUTRO_SECONDS);
    EXPECT_FALSE(Panels().monsterRaceLosePanel->IsActiveInHierarchy());
    EXPECT_TRUE(Panels().monsterRaceOutroPanel->winRigbon->IsActiveInHierarchy());

    // An opponent waiting to switch when the race ends stays on the podium with the racer it has.
    StartTrack(POND_TRACK);
    const auto inWater = [] {
        return Lanes().CurrentEnemy1Monster()->CurrentMoveableSurface() == MoveableEnviromentType::Water;
    };
    for (float time = 0; time < 20 && !inWater(); time += 0.05f) RunFor(0.05);
    ASSERT_TRUE(inWater());
    Lanes().OutroGame();
    RunFor(5);
    EXPECT_EQ(Lanes().CurrentEnemy1MonsterIndex, 0);
}

TEST_F(MonsterRaceSceneTest, AfterTheLastTrackTheHomeScreenSaysSoAndNoRaceLoadsAgain) {
    // Left from the hub, the race comes back to the home screen, whose popup is the one on show.
    Gui().ShowMinigameScreen();
    RunFor(1);
    Gui().minigameScreen->OnClick_StartMonsterRacing();
    RunFor(3);
    ASSERT_TRUE(MonsterRaceSceneManager::Instance());
    WinTrack(MonsterRaceSceneManager::TrackCount() - 1);
    AdsPlay(false);
    Panels().monsterRaceOutroPanel->OnButtonClick_Continue();
    RunFor(3);
    EXPECT_FALSE(MonsterRaceSceneManager::Instance());
    EXPECT_EQ(MinigameData().monsterRaceDataRuntime.level, MonsterRaceSceneManager::TrackCount());
    EXPECT_TRUE(Gui().homeScreen->IsActiveInHierarchy());
    EXPECT_TRUE(Gui().homeScreen->completeRacePopup->IsActiveInHierarchy());
    Gui().homeScreen->completeRacePopup->OnClick_Close();
    RunFor(1);

    // Both ways in now show the popup at once and load nothing.
    Gui().homeScreen->OnClick_StartMonsterRacing();
    RunFor(3);
    EXPECT_FALSE(MonsterRaceSceneManager::Instance());
    EXPECT_TRUE(Gui().homeScreen->completeRacePopup->IsActiveInHierarchy());
    Gui().ShowMinigameScreen();
    RunFor(1);
    Gui().minigameScreen->OnClick_StartMonsterRacing();
    RunFor(3);
    EXPECT_FALSE(MonsterRaceSceneManager::Instance());
    EXPECT_TRUE(Gui().minigameScreen->completeRacePopup->IsActiveInHierarchy());
}

TEST_F(MonsterRaceSceneTest, ATrackThatCannotBeSetUpIsLoggedAndThePlayerIsBackInTheWorld) {
    std::string& file = AssetsSO::Instance()->textAssetsSO->monsterRaceLevelAssetsSO->levelAssets.at(0)->bytes;
    const std::string shipped = file;
    LevelRaceData broken = LevelRaceData::Read(shipped);
    broken.moduleRaceDatas.push_back({.key = "no such piece"});
    const std::string badPiece = LevelRaceData::Write(broken);
    broken = LevelRaceData::Read(shipped);
    broken.monsterRaces.push_back(999);
    const std::string badRacer = LevelRaceData::Write(broken);
    for (const auto& [what, bytes] :
         {std::pair("a missing piece", badPiece), std::pair("a racer out of the list", badRacer),
          std::pair("an unreadable file", std::string("{\"monsterRaces\": [0]}"))}) {
        SCOPED_TRACE(what);
        file = bytes;
        Gui().homeScreen->OnClick_StartMonsterRacing();
        RunFor(4);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_FALSE(MonsterRaceSceneManager::Instance());
        EXPECT_TRUE(Gui().homeScreen->IsActiveInHierarchy());
        EXPECT_FALSE(Gui().homeScreen->completeRacePopup->IsActiveInHierarchy());
        EXPECT_EQ(Time::Scale(), 1);
    }
    file = shipped;

    // The same when the track that follows a win is the broken one.
    std::string& next = AssetsSO::Instance()->textAssetsSO->monsterRaceLevelAssetsSO->levelAssets.at(1)->bytes;
    const std::string nextShipped = next;
    LoadRace();
    next = badPiece;
    WinTrack(0);
    AdsPlay(false);
    Panels().monsterRaceOutroPanel->OnButtonClick_Continue();
    RunFor(4);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(MonsterRaceSceneManager::Instance());
    EXPECT_TRUE(Gui().homeScreen->IsActiveInHierarchy());
    EXPECT_EQ(Time::Scale(), 1);
    next = nextShipped;
}

}  // namespace
}  // namespace vx
