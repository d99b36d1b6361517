/*
 * Offers the ways to start a race and runs the 3-2-1 countdown that leads to the scene's
 * StartGame. OnPreShow resets the panel from _level, which must be set before showing. A free
 * play, a rewarded ad or a ticket each end in Begin, which hides the starts, launches the
 * countdown and logs the event. Payment is settled before Begin, which does not check it.
 */
#include "minigames/race/MonsterRaceIntroPanel.h"

#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/services/RealTimeCounter.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/hub/MinigamePanel.h"
#include "minigames/race/MonsterRaceLevelProgress.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {

VX_REGISTER(MonsterRaceIntroPanel);

namespace {

constexpr float STEP_IN_SECONDS = 0.3f;
constexpr float STEP_HOLD_SECONDS = 0.8f;
// Five times too wide at first, so each digit squeezes to normal width as it fades in.
const Vec3 COUNTDOWN_START_SCALE{5, 1, 1};

}  // namespace

void MonsterRaceIntroPanel::Describe(Fields& f) {
    BasePanel::Describe(f);
    f.Require("minigamePanel", minigamePanel);
    f.Require("levelProgress", levelProgress);
    f.Require("groupCountdown", groupCountdown);
    f.Require("textCountdown", textCountdown);
    f.Require("btnStart", btnStart);
    f.Require("btnQuit", btnQuit);
    f.Add("btnTicket", btnTicket);
    f.Require("startTxt", startTxt);
    f.Operation("OnClickButton_StartGame", this, &MonsterRaceIntroPanel::OnClickButton_StartGame);
    f.Operation("OnClick_StartTicket", this, &MonsterRaceIntroPanel::OnClick_StartTicket);
    f.Operation("OnClickButton_QuitRace", this, &MonsterRaceIntroPanel::OnClickButton_QuitRace);
}

void MonsterRaceIntroPanel::ShowStarts(bool show) {
    levelProgress->SetActive(show);
    btnStart->SetActive(show);
    btnQuit->SetActive(show);
    // The ticket button is optional, and it appears only when the bag holds at least one ticket.
    if (btnTicket) btnTicket->SetActive(show && BagData().CountOf(RACE_TICKET) > 0);
}

void MonsterRaceIntroPanel::OnPreShow() {
    // Ends a countdown left from an earlier showing, which would otherwise start the race behind
    // the reset panel.
    StopAllRoutines();
    ShowStarts(true);
    levelProgress->Init(_level);
    groupCountdown->SetAlpha(0);
    groupCountdown->GetObject().SetLocalScale(COUNTDOWN_START_SCALE);
    textCountdown->SetText("3");
    const bool hasFreePlay = MinigameData().monsterRaceDataRuntime.participate.freeLeftCount > 0;
    startTxt->SetText(hasFreePlay ? "Press to start" : "<sprite=0> Watch to start");
    BasePanel::OnPreShow();
}

void MonsterRaceIntroPanel::OnClickButton_StartGame() {
    MinigameParticipate& plays = MinigameData().monsterRaceDataRuntime.participate;
    // A free play is used up before any ad is offered. With 1 left, this start takes it to 0 and
    // the next one goes to the ad.
    if (plays.freeLeftCount > 0) {
        --plays.freeLeftCount;
        const DateTime now = RealTimeCounter::Now();
        if (plays.CanParticipateFree(now)) plays.SetTimeCanParticipateFreeAddFiveMin(now);
        return Begin();
    }
    AdsController::Instance()->ShowReward(Guard([this] {
                                              // The reward is added without charging for this
                                              // start: from 0 the count becomes 4 and the race
                                              // begins, leaving four more free starts. The record
                                              // is fetched again because the callback may run
                                              // later.
                                              MinigameData().monsterRaceDataRuntime.participate.freeLeftCount +=
                                                  AD_PLAYS;
                                              Begin();
                                          }),
                                          "Race_AddEnergy");
}

// A ticket start needs a ticket: without one the button does nothing, or the race would be free.
void MonsterRaceIntroPanel::OnClick_StartTicket() {
    if (BagData().CountOf(RACE_TICKET) <= 0) return;
    // The ticket is taken before the countdown starts, so quitting the race later does not return
    // it here.
    BagData().AddItem(RACE_TICKET, -1);
    Begin();
}

void MonsterRaceIntroPanel::OnClickButton_QuitRace() {
    AudioManager::Instance()->PlaySoundBtnClose();
    SingletonSceneManager::Instance()->UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RaceOutcome::Return);
}

void MonsterRaceIntroPanel::Begin() {
    ShowStarts(false);
    if (btnTicket) btnTicket->SetActive(false);
    StartRoutine(IECountdown());
    FirebaseManager::Instance()->EventMinigameRace();
}

Routine MonsterRaceIntroPanel::IECountdown() {
    Object& group = groupCountdown->GetObject();
    // Each digit lasts 0.3 + 0.8 = 1.1 seconds, so StartGame comes after about 3.3 seconds.
    for (const char* step : {"3", "2", "1"}) {
        AudioManager::Instance()->PlaySoundCountdown();
        textCountdown->SetText(step);
        // Alpha and scale are put back for each digit, or the second and third would appear with
        // no animation.
        groupCountdown->SetAlpha(0);
        group.SetLocalScale(COUNTDOWN_START_SCALE);
        Tweens::Fade(*groupCountdown, 1, STEP_IN_SECONDS);
        Tweens::Scale(group, 1, STEP_IN_SECONDS);
        // The wait outlasts both tweens, so they have finished before the next digit resets their
        // values.
        co_await Seconds(STEP_IN_SECONDS + STEP_HOLD_SECONDS);
    }
    AudioManager::Instance()->PlaySoundCountdownDone();
    // The scene is looked up after the waits and may be gone by then; in that case nothing starts.
    if (MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get()) scene->StartGame();
}

}  // namespace vx
