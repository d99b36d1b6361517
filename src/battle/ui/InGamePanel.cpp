/*
 * Runs the player's side of a battle turn on screen: it shows the attack, skill, swap and speed
 * controls and turns clicks into battle events. ShowAttackBtns(true) opens a turn by raising
 * _actionTurn and setting _isAwaitingAction; an attack click then goes through TakeAction, which
 * closes the turn, and fires MonsterStartAtkTrigger. Ad rewards and the delayed skill lesson
 * remember the turn number they started with, so one that comes late changes nothing. The special
 * attack's cooldown is a routine whose visible label, timeRemainTxt, doubles as the flag that
 * other methods test before they enable the ad button.
 */
#include "battle/ui/InGamePanel.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleState.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/DamageBonusBarGroup.h"
#include "battle/ui/DamageBonusPanel.h"
#include "battle/ui/EnemyCardElement.h"
#include "battle/ui/MonsterCardSelection.h"
#include "battle/ui/MonsterSkillPanel.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "quest/dialogue/BattleBarkUI.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/Events.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::ZKR {
namespace {

// StoredBattleSpeed reads this key and ChangeBattleSpeed writes it. Changing the text drops the
// player's saved choice, and the speed falls back to 1.
constexpr std::string_view SPEED_KEY = "battle_speed";
constexpr float SKILL_LESSON_DELAY = 0.3f;

// Dereferences without a test, so callers need a live GamePlayManager with its battleController
// set.
BattleController& Controller() {
    return *GamePlayManager::Instance()->battleController;
}

bool IsCatchingBattle() {
    return GamePlayManager::Instance()->CatchingMode;
}

// Gives an empty reference when there is no turn manager, so callers test the result and fall back
// to species or element 0.
Ref<MonsterController> Acting() {
    const auto turns = BattleNS::TurnBasedManager::Instance();
    return turns ? turns->curMonster : Ref<MonsterController>();
}

void PlayAttackClick() {
    AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().attackClickAudioClipAsset);
}

std::string Remaining(int swaps) {
    return "Remain: " + std::to_string(swaps);
}

}  // namespace

VX_REGISTER(InGamePanel);

// Exact float comparison works here because 1, 1.5 and 2 have exact binary forms. Any other value,
// 2 included, leads back to 1.
float InGamePanel::NextBattleSpeed(float speed) {
    if (speed == 1) return 1.5f;
    if (speed == 1.5f) return 2;
    return 1;
}

float InGamePanel::StoredBattleSpeed() {
    const float stored = Platform::Get().settings.GetFloat(SPEED_KEY, 1);
    // Anything else in a damaged file could stop the battle's clock or race it.
    return stored == 1.5f || stored == 2 ? stored : 1;
}

// Anything other than 1 and 1.5 gets index 2, so the result stays within the three sprites that
// Validate expects.
int InGamePanel::SpeedSpriteIndex(float speed) {
    if (speed == 1) return 0;
    if (speed == 1.5f) return 1;
    return 2;
}

// btns is the one field bound with Add instead of Require. The skill effects, selections and
// damageBonusPanel are not bound here because the panel fills them itself while it runs. Operation
// names are plain strings, so renaming a method leaves its key as it was.
void InGamePanel::Describe(Fields& f) {
    f.Require("toast", toast);
    f.Require("enemyPanel", enemyPanel);
    f.Require("enemyName", enemyName);
    f.Require("enemyCards", enemyCards);
    f.Require("cardPanel", cardPanel);
    f.Require("cardTemplate", cardTemplate);
    f.Require("yourMonsterTxt", yourMonsterTxt);
    f.Require("cardRoot", cardRoot);
    f.Require("swapGroup", swapGroup);
    f.Require("swapBtn", swapBtn);
    f.Require("swapTut", swapTut);
    f.Require("changeTargetTut", changeTargetTut);
    f.Require("changeBattleSpeedTut", changeBattleSpeedTut);
    f.Require("swapRemain", swapRemain);
    f.Require("ads", ads);
    f.Require("timeRemainTxt", timeRemainTxt);
    f.Require("attackPanel", attackPanel);
    f.Require("attackTutBtn", attackTutBtn);
    f.Require("attackBtn", attackBtn);
    f.Require("attackAdsBtn", attackAdsBtn);
    f.Require("targetBtn", targetBtn);
    f.Require("specialAtk_ads", specialAtk_ads);
    f.Require("specialAtk_free", specialAtk_free);
    f.Require("bottomBtnGroup", bottomBtnGroup);
    f.Require("powerGause", powerGause);
    f.Require("damageBonusGroup", damageBonusGroup);
    f.Require("skill1Panel", skill1Panel);
    f.Require("skill2Panel", skill2Panel);
    f.Require("skillAvaliableEffects", skillAvaliableEffects);
    f.Require("waitPanel", waitPanel);
    f.Require("pauseBtn", pauseBtn);
    f.Require("gameSpeedTextUI", gameSpeedTextUI);
    f.Require("gameSpeedImg", gameSpeedImg);
    f.Require("fastForwardBtnSprites", fastForwardBtnSprites);
    f.Add("btns", btns);
    f.Require("barkUI", barkUI);
    f.Operation("OnClick_NormalAtk", this, &InGamePanel::OnClick_NormalAtk);
    f.Operation("OnClick_SpecialAtk", this, &InGamePanel::OnClick_SpecialAtk);
    f.Operation("OnClick_ChangeTarget", this, &InGamePanel::OnClick_ChangeTarget);
    f.Operation("OnCLick_SwapMonster", this, &InGamePanel::OnCLick_SwapMonster);
    f.Operation("OnClick_HideEnemyList", this, &InGamePanel::OnClick_HideEnemyList);
    f.Operation("OnClick_ChangeSpeedUI", this, &InGamePanel::OnClick_ChangeSpeedUI);
}

// Both counts back an index used later: SpeedSpriteIndex yields 0 to 2, and SpawnSkillVfx clamps
// the element to the last entry of skillAvaliableEffects.
void InGamePanel::Validate() const {
    Expect(fastForwardBtnSprites.size() == 3, "fastForwardBtnSprites: one icon for each of the three speeds");
    Expect(skillAvaliableEffects.size() == 6, "skillAvaliableEffects: one effect for each of the six elements");
}

// Puts the panel back to its state before the first turn. The order matters near the end:
// ShowAttackBtns(true) lays out the buttons but also opens a turn, so the flag is cleared after it
// and before the cards are built, whose RefreshSwapButton call would otherwise enable the swap.
void InGamePanel::OnEnable() {
    const BattleState& state = *GameplaySceneManager::Instance()->battleState;
    if (state.enemyDatas) enemyName->SetText(state.enemyDatas->ShownName());
    cardPanel->SetActive(false);
    attackPanel->SetActive(false);
    waitPanel->SetActive(false);
    swapGroup->SetActive(false);

    targetBtn->SetActive(Controller().battleType == BattleController::BattleType::Double);
    swapBtn->SetActive(!OtherData().tutSwap);
    // Only the player's turn says whether a swap can be had.
    swapBtn->SetInteractable(false);
    swapTut->SetActive(false);
    changeTargetTut->SetActive(false);

    const auto turns = BattleNS::TurnBasedManager::Instance();
    swapRemain->SetText(Remaining(turns ? turns->playerSwapRemain : 0));
    ads->SetActive(false);

    // Hides the whole speed button, since the label's parent is that button.
    gameSpeedTextUI->GetObject().Parent()->SetActive(false);
    enemyPanel->SetActive(false);
    toast->SetActive(false);
    pauseBtn->SetActive(false);

    SetUpDamageBonusBar();
    ShowAttackBtns(true);
    // No turn waits yet: the first one opens when the fight offers the player a move.
    _isAwaitingAction = false;
    InitMonsterCardSelections();
    _countDown.Stop();
    StopAllRoutines();
    timeRemainTxt->SetActive(false);
}

// Ends the wait, so an ad reward that arrives after the panel is hidden is refused by TakeAction.
void InGamePanel::OnDisable() {
    _isAwaitingAction = false;
}

void InGamePanel::SetUpDamageBonusBar() {
    const int id = TmpGameType::Current().battleDamageBonusBarID;
    for (const Ref<DamageBonusBar>& bar : damageBonusGroup->damageBonusBar) bar->SetActive(false);
    // An id outside the range picks the nearest bar: 5 gives bar 2 and -1 gives bar 0. The at()
    // call throws if the group holds fewer bars than the index needs.
    DamageBonusBar& chosen = *damageBonusGroup->damageBonusBar.at(std::clamp(id, 0, 2));
    chosen.SetActive(true);
    damageBonusPanel = chosen.tick;
}

// Rebuilds the player's cards from playerIds. The old ones go back to the pool before the list is
// cleared, because the list is what this method uses to find them.
void InGamePanel::InitMonsterCardSelections() {
    for (const Ref<MonsterCardSelection>& card : selections) {
        if (card) Pool::Despawn(card->GetObject());
    }
    selections.clear();
    for (const MonsterConfig& creature : Controller().playerIds) {
        MonsterCardSelection& card = Pool::Spawn(cardTemplate, cardRoot.Get());
        // A reused card may hold another place among its siblings; moving each one to the end in
        // turn keeps the row in the order of playerIds.
        card.GetObject().SetAsLastSibling();
        card.Init(creature.id, creature.level, creature.uniqueID);
        selections.emplace_back(&card);
    }
    RefreshSwapButton();
}

// Fills the enemy roster in three passes, each overriding the one before. Each used slot starts as
// FAINTED, then the creatures in enemyIds2 get their species and level, then those now fighting
// are selected and filled. With ids 10, 11 and 12, where 12 waits and 11 fights, only 10 keeps the
// fainted look.
void InGamePanel::UpdateEnemyCard() {
    const BattleController& controller = Controller();
    for (int slot = 0; slot < static_cast<int>(enemyCards.size()); ++slot) {
        EnemyCardElement& card = *enemyCards[slot];
        const bool isUsed = slot < static_cast<int>(controller.enemyIds.size());
        card.SetActive(isUsed);
        // The argument order differs from the player's cards: here the unique id comes first,
        // while MonsterCardSelection takes it last.
        if (isUsed) card.Init(controller.enemyIds[slot].uniqueID, FAINTED, 0);
    }
    for (const MonsterConfig& waiting : controller.enemyIds2) {
        if (EnemyCardElement* card = GetEnemyCardElement(waiting.uniqueID)) {
            card->Init(waiting.uniqueID, waiting.id, waiting.level);
        }
    }
    for (const Ref<MonsterController>& fighting : controller.allSelectedEnemyMonster) {
        if (!fighting) continue;
        if (EnemyCardElement* card = GetEnemyCardElement(fighting->uniqueID)) {
            card->Select();
            card->Init(fighting->uniqueID, fighting->id, fighting->level);
        }
    }
}

// Returns the first card with that id, or null when none has it; UpdateEnemyCard skips the
// creature in that case.
EnemyCardElement* InGamePanel::GetEnemyCardElement(int uniqueId) const {
    for (const Ref<EnemyCardElement>& card : enemyCards) {
        if (card->uniqueId == uniqueId) return card.Get();
    }
    return nullptr;
}

void InGamePanel::ShowAttackBtns(bool show) {
    const OtherDataRuntime& flags = OtherData();
    // The tutorial attack button replaces the normal one in the first battle, and also in a
    // catching battle while tutSuperCrit is set.
    const bool isNormal = !flags.firstBattle && !(flags.tutSuperCrit && IsCatchingBattle());
    Object& normalParent = *attackBtn->GetObject().Parent();
    normalParent.SetActive(isNormal);
    attackTutBtn->GetObject().Parent()->SetActive(!isNormal);
    attackTutBtn->SetActive(show);
    attackBtn->SetActive(show);
    attackAdsBtn->SetActive(show);
    // The normal group follows show as well, whereas the tutorial group stays active and only its
    // button is hidden.
    if (isNormal) normalParent.SetActive(show);
    bottomBtnGroup->SetActive(show);
    attackBtn->SetInteractable(show);
    attackTutBtn->SetInteractable(show);
    // While the cooldown label is visible the ad button belongs to IECountDown; enabling it here
    // would cut the cooldown short.
    if (!timeRemainTxt->IsActive()) attackAdsBtn->SetInteractable(show);
    specialAtk_free->SetActive(flags.tutSuperCrit);
    specialAtk_ads->SetActive(!flags.tutSuperCrit);
    GamePlayManager::Instance()->isUseSkill = false;

    _isAwaitingAction = show;
    if (show) {
        // A new number makes everything that remembered an older turn stale: a reward asked for in
        // turn 4 fails TakeAction(4) once turn 5 is open. Hiding needs no new number, as the
        // cleared flag already refuses actions.
        ++_actionTurn;
        RefreshSwapButton();
    }
}

// Tests and clears the flag in one call, so of two quick clicks only the first gets true.
bool InGamePanel::TakeAction(int turn) {
    if (!_isAwaitingAction || turn != _actionTurn) return false;
    _isAwaitingAction = false;
    return true;
}

// Redraws both skill panels for the acting creature, dropping the old ready effects first. The
// references must be emptied, because SpawnSkillVfx does nothing while one is set.
void InGamePanel::SetLockingStatus(bool canUseSkill1, bool canUseSkill2, int SkillID1, int SkillID2) {
    for (Ref<Object>* effect : {&skill1_Effect, &skill2_Effect}) {
        if (*effect) (*effect)->Destroy();
        *effect = nullptr;
    }
    const Ref<MonsterController> acting = Acting();
    const int species = acting ? acting->id : 0;
    skill1Panel->SetIcon(SkillID1, species);
    skill2Panel->SetIcon(SkillID2, species);

    // Picks one of three looks: usable now gives unlocked with an effect, owned but not usable
    // gives used, and neither gives locked. With no acting creature, owns is false, so a skill
    // that can't be used shows as locked.
    const auto lock = [&](MonsterSkillPanel& panel, Ref<Object>& effect, bool canUse, bool owns) {
        if (canUse) {
            panel.SetUnlockState();
            SpawnSkillVfx(panel, effect);
        } else if (owns) {
            panel.SetUsedState();
        } else {
            panel.SetLockState();
        }
    };
    lock(*skill1Panel, skill1_Effect, canUseSkill1, acting && acting->canUseSkill_1);
    lock(*skill2Panel, skill2_Effect, canUseSkill2, acting && acting->canUseSkill_2);

    const OtherDataRuntime& flags = OtherData();
    // The skill lesson runs only in a single battle with skill 1 usable. The attack buttons stay
    // off until the player follows the lesson, and clearing tutSkill then keeps it from starting
    // again.
    if (canUseSkill1 && flags.tutSkill && !flags.tutSpeedUpGame &&
        Controller().battleType == BattleController::BattleType::Single) {
        skill1Panel->btn->SetInteractable(false);
        attackBtn->SetInteractable(false);
        attackAdsBtn->SetInteractable(false);
        const int turn = _actionTurn;
        Timer::Schedule(this, SKILL_LESSON_DELAY, [this, turn] {
            // The lesson waits for the turn that it teaches; an action taken meanwhile ends it.
            if (!_isAwaitingAction || turn != _actionTurn) return;
            skill1Panel->btn->SetInteractable(true);
            GuiManager::Instance()->tutBase->Show(*skill1Panel->btn, [this] {
                attackBtn->SetInteractable(true);
                attackAdsBtn->SetInteractable(true);
                OtherData().tutSkill = false;
            });
        });
    }
}

// Unlike SetLockingStatus, this has no locked look and spawns no effect, so it suits skills that
// the creature already has.
void InGamePanel::SetUsingStatus(bool canUseSkill1, bool canUseSkill2) {
    canUseSkill1 ? skill1Panel->SetUnlockState() : skill1Panel->SetUsedState();
    canUseSkill2 ? skill2Panel->SetUnlockState() : skill2Panel->SetUsedState();
}

void InGamePanel::DisableAllAtkBtn() {
    skill1Panel->btn->SetInteractable(false);
    skill2Panel->btn->SetInteractable(false);
    SetAttackInteractable(false);
    attackAdsBtn->SetInteractable(false);
}

void InGamePanel::OnClick_NormalAtk() {
    // Taking the action comes first, so a repeated click can't start a second attack.
    if (!TakeAction()) return;
    DisableAllAtkBtn();
    PlayAttackClick();
    TurnBaseEvent::MonsterStartAtkTrigger(false);
}

void InGamePanel::OnClick_SpecialAtk() {
    if (!_isAwaitingAction) return;
    attackAdsBtn->SetInteractable(false);
    SetAttackInteractable(false);
    // The free special attack of the tutorial takes the action at once and starts no cooldown.
    if (OtherData().tutSuperCrit) {
        TakeAction();
        DisableAllAtkBtn();
        PlayAttackClick();
        TurnBaseEvent::MonsterStartAtkTrigger(true);
        return;
    }
    // With an ad the action is taken only when the reward comes. If that happens before ShowReward
    // returns, the flag is already cleared and the check below leaves the buttons off.
    const int turn = _actionTurn;
    AdsController::Instance()->ShowReward(
        Guard([this, turn] {
            if (!TakeAction(turn)) return;
            DisableAllAtkBtn();
            CountDown(SPECIAL_COOLDOWN);
            PlayAttackClick();
            TurnBaseEvent::MonsterStartAtkTrigger(true);
            const Ref<MonsterController> acting = Acting();
            LogEvent("RewardDetail_Skill", {{"IDOpponent", std::to_string(acting ? acting->id : 0)}});
        }),
        "Battle_SpecialAtk");
    // The ad covers the screen while it plays; when it is closed without a reward the turn goes on as before.
    if (_isAwaitingAction && turn == _actionTurn) {
        SetSpecialInteractable(true);
        SetAttackInteractable(true);
    }
}

void InGamePanel::SpecialAtkStartCountDown(int time) {
    CountDown(time);
}

// Stops the running countdown first, so two routines never write to the same label and button.
void InGamePanel::CountDown(int time) {
    _countDown.Stop();
    _countDown = StartRoutine(IECountDown(time));
}

// Waits in real seconds, so battle speed 2 doesn't shorten a cooldown of 30. The label counts from
// 30 to 1 and then hides; a time of 0 or less skips the loop and enables the button straight away.
Routine InGamePanel::IECountDown(int time) {
    attackAdsBtn->SetInteractable(false);
    timeRemainTxt->SetText(Format("Time remain: {0}s", time));
    timeRemainTxt->SetActive(true);
    while (time > 0) {
        timeRemainTxt->SetText(Format("Time remain: {0}s", time));
        co_await RealSeconds(1);
        --time;
    }
    attackAdsBtn->SetInteractable(true);
    timeRemainTxt->SetActive(false);
}

void InGamePanel::OnClick_ChangeTarget() {
    if (const auto turns = BattleNS::TurnBasedManager::Instance()) turns->ChangeTarget();
}

void InGamePanel::OnCLick_SwapMonster() {
    // A swap is a turn's action. Before the first send-out there is no creature to swap out, and a pick that the swap
    // took for its own would never send one.
    if (!_isAwaitingAction) return;
    LogEvent("Battle_Spawn_Monster");
    // Opening the cards doesn't take the turn's action, so the player can still go back and
    // attack.
    const auto openSwap = [this] {
        attackPanel->SetActive(false);
        cardPanel->SetActive(true);
        swapGroup->SetActive(true);
        if (const auto turns = BattleNS::TurnBasedManager::Instance()) turns->ResetObj();
    };
    // With the ad icon showing, the cards open only on a reward, which also adds one swap to
    // playerSwapRemain.
    if (!ads->IsActive()) return openSwap();
    const int turn = _actionTurn;
    AdsController::Instance()->ShowReward(Guard([this, turn, openSwap] {
                                              if (!_isAwaitingAction || turn != _actionTurn) return;
                                              openSwap();
                                              if (const auto turns = BattleNS::TurnBasedManager::Instance()) {
                                                  ++turns->playerSwapRemain;
                                              }
                                          }),
                                          "Battle_SwapMonster");
}

// Leaves the card view without touching the turn number, so the same turn goes on waiting. The
// swap button shows either the ad icon or the count: 0 left gives the icon, 2 left gives "Remain:
// 2".
void InGamePanel::OnClick_BackToAtk() {
    attackPanel->SetActive(true);
    cardPanel->SetActive(false);
    swapGroup->SetActive(false);
    const auto turns = BattleNS::TurnBasedManager::Instance();
    const int left = turns ? turns->playerSwapRemain : 0;
    ads->SetActive(left <= 0);
    swapRemain->SetActive(left > 0);
    if (left > 0) swapRemain->SetText(Remaining(left));
    if (Controller().battleType == BattleController::BattleType::Double && turns) turns->PlaceMarkers();
}

void InGamePanel::OnClick_HideEnemyList() {
    if (auto* animator = enemyPanel->GetObject().Get<Animator>()) animator->SetTrigger("enemyList");
}

void InGamePanel::SpawnSkill1PointVfx() {
    SpawnSkillVfx(*skill1Panel, skill1_Effect);
}

void InGamePanel::SpawnSkill2PointVfx() {
    SpawnSkillVfx(*skill2Panel, skill2_Effect);
}

// Keeps at most one effect per panel. The element is clamped to the list, so with six effects a
// type of 9 uses the last one, and no acting creature uses the first.
void InGamePanel::SpawnSkillVfx(MonsterSkillPanel& panel, Ref<Object>& effect) {
    if (effect) return;
    const Ref<MonsterController> acting = Acting();
    const int element = std::clamp(acting ? acting->type : 0, 0, static_cast<int>(skillAvaliableEffects.size()) - 1);
    effect = &skillAvaliableEffects.at(element).Instantiate(panel.unlockObj.Get());
}

void InGamePanel::ShowSkill1Point(float point) {
    skill1Panel->InitSkillPointTxt(point);
}

void InGamePanel::ShowSkill2Point(float point) {
    skill2Panel->InitSkillPointTxt(point);
}

// Applies the speed to the clock, the manager, the settings, the label and the icon together.
// OnClick_ChangeSpeedUI reads curGameSpeed to find the next step, so a speed set elsewhere would
// break the cycle.
void InGamePanel::ChangeBattleSpeed(float time) {
    Time::SetScale(time);
    GamePlayManager::Instance()->curGameSpeed = time;
    Platform::Get().settings.SetFloat(SPEED_KEY, time);
    gameSpeedTextUI->SetText("x" + ToText(time));
    gameSpeedImg->SetSprite(fastForwardBtnSprites.at(SpeedSpriteIndex(time)));
}

void InGamePanel::OnClick_ChangeSpeedUI() {
    LogEvent("Event_ChangeGameSpeed");
    ChangeBattleSpeed(NextBattleSpeed(GamePlayManager::Instance()->curGameSpeed));
}

void InGamePanel::SetSpecialInteractable(bool interactable) {
    if (!timeRemainTxt->IsActive()) attackAdsBtn->SetInteractable(interactable);
}

void InGamePanel::SetAttackInteractable(bool interactable) {
    attackBtn->SetInteractable(interactable);
    attackTutBtn->SetInteractable(interactable);
}

// The swap needs both an open turn and a card to swap in, so call this again after either changes.
void InGamePanel::RefreshSwapButton() {
    swapBtn->SetInteractable(_isAwaitingAction && HasCreatureToSwap());
}

// Note the negation: a card counts when CanPick() is false. An empty list gives false, which keeps
// the swap button off.
bool InGamePanel::HasCreatureToSwap() const {
    return std::ranges::any_of(selections,
                               [](const Ref<MonsterCardSelection>& card) { return card && !card->CanPick(); });
}

}  // namespace vx::ZKR
