/*
 * Switches a battle's panels as the fight moves on and logs how it ended. Enabling it shows the
 * versus panel and then the team pick; ShowIngamePanel opens the fight, and picks go through
 * SelectMonster until IECloseFirstPicks fires the event that moves the battle on. ShowAttackPanel
 * opens the player's action, and the two hide methods that close it share one pending timer with
 * it. The methods for catching, winning and losing put the time scale back to 1 first. Flags in
 * OtherData decide which tutorial pointers appear.
 */
#include "battle/ui/BattleScreen.h"

#include "battle/catching/CatchPanel.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleState.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/BattlePausePopup.h"
#include "battle/ui/DamageBonusPanel.h"
#include "battle/ui/DefeatedPanel.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/MonsterCardSelection.h"
#include "battle/ui/MonsterWinPanel.h"
#include "battle/ui/PickupPanel.h"
#include "battle/ui/TrainerWinPanel.h"
#include "battle/ui/VersusPanel.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "world/npc/NpcController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::ZKR {
namespace {

BattleState& State() {
    return *GameplaySceneManager::Instance()->battleState;
}

BattleController& Controller() {
    return *GamePlayManager::Instance()->battleController;
}

bool IsCatchingBattle() {
    return GamePlayManager::Instance()->CatchingMode;
}

TutBase& Pointer() {
    return *GuiManager::Instance()->tutBase;
}

void FadeMusicOut() {
    AudioManager::Instance()->TweeningBGMusicVolumn(0, BattleScreen::MUSIC_FADE_SECONDS);
}

}  // namespace

VX_REGISTER(BattleScreen);

void BattleScreen::Describe(Fields& f) {
    f.Require("versusPanel", versusPanel);
    f.Require("pickupPanel", pickupPanel);
    f.Require("ingamePanel", ingamePanel);
    f.Require("trainerWinPanel", trainerWinPanel);
    f.Require("defeatedPanel", defeatedPanel);
    f.Require("catchPanel", catchPanel);
    f.Require("monsterWinPanel", monsterWinPanel);
    f.Require("pausePanel", pausePanel);
    f.Add("testText", testText);
    f.Operation("ShowPausePanel", this, &BattleScreen::ShowPausePanel);
    f.Operation("ShowWaitPanel", this, &BattleScreen::ShowWaitPanel);
    f.Operation("HideWaitPanel", this, &BattleScreen::HideWaitPanel);
    f.Operation("OnClick_FreeUseSkill", this, &BattleScreen::OnClick_FreeUseSkill);
}

void BattleScreen::OnEnable() {
    GuiManager::Instance()->TempDisableTopMenu();
    for (const Component* panel :
         std::initializer_list<const Component*>{ingamePanel.Get(), pickupPanel.Get(), trainerWinPanel.Get(),
                                                 defeatedPanel.Get(), catchPanel.Get(), monsterWinPanel.Get()}) {
        panel->SetActive(false);
    }
    versusPanel->SetActive(true);
    Timer::Schedule(
        this, VERSUS_SECONDS,
        [this] {
            versusPanel->SetActive(false);
            pickupPanel->SetActive(true);
        },
        true);
    ShowFreeUseSkill();
}

void BattleScreen::OnDisable() {
    // The manager may be gone by the time this runs, for instance while the game shuts down, so it
    // is tested here.
    if (const auto gui = GuiManager::Instance()) gui->ResumeTopMenu();
}

void BattleScreen::ShowIngamePanel() {
    pickupPanel->SetActive(false);
    ingamePanel->SetActive(true);
    // In the first battle the cards appear after 0.5 seconds with the first one locked; 0.8
    // seconds later, 1.3 in all, it unlocks and gets the pointer. An empty card list ends the
    // lesson early, since front() needs an element.
    Timer::Schedule(this, FIRST_CARDS_DELAY, [this] {
        ShowSelectionMonsterPanel();
        if (!OtherData().firstBattle || ingamePanel->selections.empty()) return;
        Ref<Button> first = &ingamePanel->selections.front()->Btn();
        first->SetInteractable(false);
        Timer::Schedule(this, FIRST_POINTER_DELAY, [first] {
            first->SetInteractable(true);
            Pointer().Show(*first);
        });
    });
}

void BattleScreen::ShowSelectionMonsterPanel() {
    ingamePanel->cardPanel->SetActive(true);
}

void BattleScreen::HideSelectionMonsterPanel() {
    ingamePanel->cardPanel->SetActive(false);
}

// Each pick uses up one of `availableMonster`. From 2, the first pick lowers it to 1 and the cards
// return after a second; the next lowers it to 0 and the method goes on. It also goes on when
// `playerIds` is empty, so a short team does not leave the player waiting for cards.
void BattleScreen::SelectMonster(int uniqueID) {
    BattleController& controller = Controller();
    controller.TryNextPlayerMonster(uniqueID);
    HideSelectionMonsterPanel();
    --controller.availableMonster;
    if (controller.availableMonster > 0 && !controller.playerIds.empty()) {
        Timer::Schedule(this, NEXT_CARDS_DELAY, [this] { ShowSelectionMonsterPanel(); });
        return;
    }
    // An open swap group means that the pick was a swap in a running fight, so the opening
    // sequence below must not play again.
    if (ingamePanel->swapGroup->IsActive()) {
        ingamePanel->swapGroup->SetActive(false);
        return;
    }
    StartRoutine(IECloseFirstPicks());
}

// Closes the opening picks: the camera call comes after 3 seconds and, 0.15 later, the buttons are
// set up before the event is raised.
Routine BattleScreen::IECloseFirstPicks() {
    co_await Seconds(CAMERA_DELAY);
    CameraManager::Instance()->BattleCam(0);
    co_await Seconds(ROUNDS_DELAY);
    ingamePanel->pauseBtn->SetActive(State().canRun);
    ingamePanel->gameSpeedTextUI->GetObject().Parent()->SetActive(!OtherData().tutSpeedUpGame);
    TurnBaseEvent::ChangeBattleStateTriggerEvent();
}

void BattleScreen::ShowAttackPanel() {
    // A hide that a previous action left pending would take this turn's buttons away.
    _pendingHide.Stop();
    InGamePanel& panel = *ingamePanel;
    panel.ShowAttackBtns(true);
    panel.attackPanel->SetActive(true);
    panel.enemyPanel->SetActive(!IsCatchingBattle());
    panel.damageBonusPanel->OnPlayAndShow();

    OtherDataRuntime& flags = OtherData();
    if (flags.firstBattle) {
        panel.powerGause->overrideSorting = false;
        // `isFirstStrike` is set on the first pass, so the gauge gets its own sorting for one turn
        // only; the next call in the first battle switches it off again.
        if (!panel.isFirstStrike) {
            panel.isFirstStrike = true;
            panel.powerGause->overrideSorting = true;
            panel.powerGause->sortOrder = 1;
            // The pointer is late by design; it has nothing to point at once the turn has had its strike.
            Timer::Schedule(this, FIRST_STRIKE_DELAY, [&panel, turn = panel.ActionTurn()] {
                // Both tests are needed: the player may have struck within the 0.3 seconds, and a
                // later turn may already be awaiting its own action.
                if (panel.IsAwaitingAction() && panel.ActionTurn() == turn) Pointer().Show(*panel.attackTutBtn);
            });
        }
    }
    // Only the super-crit lesson gives way to the first battle; the later lessons follow either way.
    const bool isCatching = IsCatchingBattle();
    // The flag is cleared in the callback and not here, so a lesson whose callback has not run is
    // offered again on the next turn that meets its conditions. The lessons below work the same
    // way.
    if (!flags.firstBattle && flags.tutSuperCrit && !isCatching) {
        Pointer().Show(*panel.attackAdsBtn, [] { OtherData().tutSuperCrit = false; });
    }
    if (flags.tutSpeedUpGame && !flags.tutSuperCrit && !isCatching) {
        Object& speedButton = *panel.gameSpeedTextUI->GetObject().Parent();
        speedButton.SetActive(true);
        panel.changeBattleSpeedTut->SetActive(true);
        Pointer().Show(speedButton.Require<Button>(), [&panel] {
            OtherData().tutSpeedUpGame = false;
            panel.changeBattleSpeedTut->SetActive(false);
        });
    }
    // The swap lesson needs a current creature that has attacked at least once and another left to
    // send in. The quest test is strict: at quest 4 the lesson is skipped, at quest 5 it can show.
    const auto turns = BattleNS::TurnBasedManager::Instance();
    const bool hasAttacked = turns && turns->curMonster && turns->curMonster->attackedCount > 0;
    if (flags.tutSwap && UserData().CurrentMainQuestID() > SWAP_LESSON_AFTER_QUEST && !Controller().playerIds.empty() &&
        hasAttacked) {
        panel.swapBtn->SetActive(true);
        panel.swapTut->SetActive(true);
        Pointer().Show(*panel.swapBtn, [&panel] {
            OtherData().tutSwap = false;
            panel.swapTut->SetActive(false);
        });
    }
    // Unlike the swap button, the target button is not switched on here, so its lesson waits until
    // the button is visible for another reason.
    if (flags.tutTarget && panel.targetBtn->IsActiveInHierarchy()) {
        panel.changeTargetTut->SetActive(true);
        Pointer().Show(*panel.targetBtn, [&panel] {
            OtherData().tutTarget = false;
            panel.changeTargetTut->SetActive(false);
        });
    }
}

void BattleScreen::HideAttackPanel(float timeDelay) {
    ingamePanel->damageBonusPanel->OnPauseAndHide();
    ingamePanel->ShowAttackBtns(false);
    // The handle tracks one timer; overwriting it without stopping the old one would leave a hide
    // that ShowAttackPanel can no longer cancel.
    _pendingHide.Stop();
    _pendingHide = Timer::Schedule(this, timeDelay, [this] {
        ingamePanel->attackPanel->SetActive(false);
        ingamePanel->enemyPanel->SetActive(false);
    });
}

// Chains two waits on the same handle: with `delay` 1 and `timeDelay` 0.5 the buttons go after 1
// second and the panels after 1.5. ShowAttackPanel cancels whichever wait is running.
void BattleScreen::HideAttackPanelLater(float delay, float timeDelay) {
    _pendingHide.Stop();
    _pendingHide = Timer::Schedule(this, delay, [this, timeDelay] { HideAttackPanel(timeDelay); });
}

void BattleScreen::ShowCatchPanel() {
    Time::SetScale(1);
    ingamePanel->SetActive(false);
    Timer::Schedule(this, CATCH_PANEL_DELAY, [this] { catchPanel->SetActive(true); });
}

void BattleScreen::ShowMonsterWinPanel(bool isCatched, float time) {
    Time::SetScale(1);
    FadeMusicOut();
    AudioManager::Instance()->PlaySoundWinBattle();
    catchPanel->SetActive(false);
    // A failed throw reopens the catch panel and calls its catch handler, then returns before the
    // logging below, so this method reports a win only for a creature that was caught.
    if (!isCatched) {
        catchPanel->SetActive(true);
        catchPanel->OnClick_Catch();
        return;
    }
    Timer::Schedule(this, time, [this] {
        monsterWinPanel->SetActive(true);
        monsterWinPanel->Show(State().enemyDatas ? &*State().enemyDatas : nullptr);
    });
    LogEvent(EventName("_Battle_Win_"), {{"CatchResult", "Done"},
                                         {"BallCount", std::to_string(State().ballCount)},
                                         {"Session", FirebaseManager::SessionCount()},
                                         {"Day", FirebaseManager::DayCount()}});
    FirebaseManager::Instance()->Event_BattleWin();
}

// Letting the creature go still counts as a win: the event has the same name as after a catch, and
// `CatchResult` tells the two apart.
void BattleScreen::ReleaseMonster() {
    catchPanel->SetActive(false);
    monsterWinPanel->SetActive(true);
    monsterWinPanel->Show(nullptr);
    LogEvent(EventName("_Battle_Win_"), {{"CatchResult", "Fail"},
                                         {"BallCount", std::to_string(State().ballCount)},
                                         {"Session", FirebaseManager::SessionCount()},
                                         {"Day", FirebaseManager::DayCount()}});
    FirebaseManager::Instance()->Event_BattleWin();
}

void BattleScreen::ShowWinPanel() {
    Time::SetScale(1);
    UserData().xmasEventData.winTrainerBattleCompleted = true;
    FadeMusicOut();
    AudioManager::Instance()->PlaySoundWinBattle();
    ingamePanel->SetActive(false);
    trainerWinPanel->SetActive(true);
    // A win ends the first battle's lessons; ShowDefeatedPanel leaves the flag alone, so a defeat
    // does not.
    if (OtherData().firstBattle) OtherData().firstBattle = false;
    LogEvent(EventName("_Battle_Win_"), {{"Resource", UserData().GetResourceEventStr()},
                                         {"Session", FirebaseManager::SessionCount()},
                                         {"Day", FirebaseManager::DayCount()}});
    FirebaseManager::Instance()->Event_BattleWin();
}

void BattleScreen::ShowDefeatedPanel() {
    Time::SetScale(1);
    FadeMusicOut();
    AudioManager::Instance()->PlaySoundLoseBattle();
    ingamePanel->SetActive(false);
    defeatedPanel->SetActive(true);
    LogEvent(EventName("_Battle_Lose_"));
    FirebaseManager::Instance()->Event_BattleLose();
}

void BattleScreen::ShowPausePanel() {
    pausePanel->SetActive(true);
}

void BattleScreen::ShowWaitPanel() {
    ingamePanel->waitPanel->SetActive(true);
}

void BattleScreen::HideWaitPanel() {
    ingamePanel->waitPanel->SetActive(false);
}

void BattleScreen::OnClick_FreeUseSkill() {
    Controller().useSkillFree = !Controller().useSkillFree;
    ShowFreeUseSkill();
}

// Tests each step instead of using Controller(), because OnEnable calls it and the battle
// controller may not be there yet; the label then reads Off.
void BattleScreen::ShowFreeUseSkill() {
    const auto manager = GamePlayManager::Instance();
    const bool isOn = manager && manager->battleController && manager->battleController->useSkillFree;
    if (testText) testText->SetText(std::string("Full mana start: ") + (isOn ? "On" : "Off"));
}

std::string BattleScreen::EventName(std::string_view middle) {
    const Ref<NpcController>& npc = State().npc;
    return std::string(DataRuntimeManager::Instance()->GetTypeFirstMonster()) + std::string(middle) +
           (npc ? npc->EventFirebaseNameID() : std::string());
}

}  // namespace vx::ZKR
