/*
 * Runs a battle as a state machine whose steps are coroutines. ChangeBattleState leads from
 * RoundReady through IERoundStart, which refills the fields and builds the turn queue, to IETurn,
 * which lets the front creature act. A turn ends through FinishAtk, whose routine goes back to
 * RoundStart for the next creature in the queue or to RoundReady for a new round. The routines
 * share the queue, curMonster, targetMonter and the turn counters, and these can change during a
 * wait. SetUpData has to come first, since it registers the listeners that keep the machine
 * moving.
 */
#include "battle/turns/TurnBasedManager.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleLookups.h"
#include "battle/state/BattleState.h"
#include "battle/turns/CachedWaits.h"
#include "battle/turns/EnemyAI.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnOrder.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/DamageBonusPanel.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/MonsterSkillPanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "quest/dialogue/BattleBarkUI.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::BattleNS {
namespace {

/// A marker with no creature to mark waits at the world's origin, hidden: the field's cameras look low enough to have
/// the origin in view below the field.
void Park(Object& marker) {
    marker.SetPosition(Vec3(0));
    marker.SetActive(false);
}

void Mark(Object& marker, const MonsterController& monster) {
    marker.SetPosition(monster.Position());
    marker.SetActive(true);
}

constexpr float ENEMY_SPECIAL_BLEND = 0.5f;
constexpr float PLAYER_SPECIAL_BLEND = 0.35f;
constexpr float NORMAL_ATTACK_BLEND = 0.2f;
constexpr float BATTLE_CAMERA_BLEND = 0.35f;
constexpr float HIDE_PANEL_DELAY = 0.2f;
// IEStartAtk compares with ==: a strike of exactly this bonus is played as a special attack even
// when none was asked for. The top entry of EnemyAI's bonuses must stay equal to it for enemy
// strikes to qualify.
constexpr float SKILL_BONUS = 1.5f;
// The two SPECIAL_BONUS values go into the battle's bonusDamage, the two SPECIAL_POINTS values
// into the attacker's cSkillPow.
constexpr float SPECIAL_BONUS_ENEMY = 2;
constexpr float SPECIAL_BONUS_PLAYER = 3;
constexpr float SPECIAL_POINTS_ENEMY = 1.5f;
constexpr float SPECIAL_POINTS_PLAYER = 2;
/// How long a turn whose creature left the field mid-action waits for that creature's own end.
constexpr double FAINTED_TURN_GRACE = 2.5;

// A battle without an overworld state has nothing that forbids running, so it counts as one that
// can be left.
bool CanRun() {
    const vx::BattleState* state = OverworldBattle();
    return !state || state->canRun;
}

void SetWin(bool isWin) {
    if (vx::BattleState* state = OverworldBattle()) state->isWin = isWin;
}

bool LogIsEmpty() {
    return BattleBarkUI::IsEmpty();
}

TurnOrder::Mover MoverOf(const MonsterStatus& status) {
    if (!status.baseStatusSO) return TurnOrder::Mover::None;
    return status.baseStatusSO->TurnMover();
}

bool Contains(const MonsterList& list, const MonsterController* monster) {
    return std::ranges::any_of(list, [&](const Ref<MonsterController>& each) { return each.Get() == monster; });
}

/// The last creature of the field, in field order, that is not `self`.
MonsterController* LastOther(const MonsterList& field, const MonsterController& self) {
    for (auto each = field.rbegin(); each != field.rend(); ++each) {
        if (*each && each->Get() != &self) return each->Get();
    }
    return nullptr;
}

// The pair is ordered by side, not by who strikes: an enemy's strike passes its target first. The
// arena gets the same pair as the battle, so the two must be written together.
void Mirror(ZKR::BattleController& battle, MonsterController* player, MonsterController* enemy) {
    battle.currentMonsterPlayer = player;
    battle.currentMonsterEnemy = enemy;
    if (ArenaBattleController* arena = OverworldArena()) {
        arena->currentMonsterPlayer = player;
        arena->currentMonsterEnemy = enemy;
    }
}

}  // namespace

VX_REGISTER(TurnBasedManager);

void TurnBasedManager::Describe(Fields& f) {
    f.Add("battleController", battleController);
}

void TurnBasedManager::OnStart() {
    gamePlayManager = ZKR::GamePlayManager::Instance();
}

ZKR::BattleController* TurnBasedManager::Battle() const {
    // The fallback serves calls that come before OnStart has filled gamePlayManager.
    const Ref<ZKR::GamePlayManager> manager = gamePlayManager ? gamePlayManager : ZKR::GamePlayManager::Instance();
    return manager ? manager->battleController.Get() : nullptr;
}

// Goes by membership of the enemy field, so the answer holds only while the creature stands there;
// one that is in neither field reads as the player's.
bool TurnBasedManager::IsEnemy(const MonsterController& monster) const {
    const ZKR::BattleController* battle = Battle();
    return battle && Contains(battle->allSelectedEnemyMonster, &monster);
}

void TurnBasedManager::SetUpData() {
    // Removing the listeners before adding them keeps a repeated set-up from registering them a
    // second time.
    ClearData();
    TurnBaseEvent::OnChangeBattleState().Add(this, &TurnBasedManager::ChangeBattleState);
    TurnBaseEvent::OnMonsterStartAtk().Add(this, &TurnBasedManager::StartAtk);
    TurnBaseEvent::OnMonsterFinishAtk().Add(this, &TurnBasedManager::FinishAtk);
    battleState = BattleState::RoundReady;
    // Both sides get the same number of swaps, from the assigned controller first, then the
    // manager's, and 1 when there is neither.
    const int swaps = battleController ? battleController->maxSwap : Battle() ? Battle()->maxSwap : 1;
    playerSwapRemain = enemySwapRemain = swaps;
    isNewRound = true;
    monsters.clear();
    curMonster = targetMonter = nullptr;
    _isAwaitingPlayer = false;
    _turn = 0;
    // Equal counters mean that the current turn is over, which makes StartAtk and FinishAtk return
    // at once; -1 keeps them apart until a turn has really ended.
    _endedTurn = -1;
    const ZKR::BattleController* battle = Battle();
    const Ref<EffectManager> effects = EffectManager::Instance();
    // Only battles other than single ones get the turn and target markers. In a single battle the
    // references may stay null, which is why PlaceMarkers and ResetObj test each one.
    if (battle && effects && battle->battleType != ZKR::BattleController::BattleType::Single) {
        for (auto [marker, look] : {std::pair{&effects->curMonsterTurnObj, &effects->turnEffect},
                                    std::pair{&effects->curMonsterTargetObj, &effects->targetEffect}}) {
            // A marker left from an earlier set-up is used again rather than made twice.
            if (*marker || !*look) continue;
            Object& made = look->Instantiate();
            made.SetLocalScale(Vec3(MARKER_SCALE));
            Park(made);
            *marker = &made;
        }
    }
}

void TurnBasedManager::ClearData() {
    TurnBaseEvent::OnChangeBattleState().RemoveAll(this);
    TurnBaseEvent::OnMonsterStartAtk().RemoveAll(this);
    TurnBaseEvent::OnMonsterFinishAtk().RemoveAll(this);
    _isAwaitingPlayer = false;
}

// The references are cleared along with the objects, because SetUpData makes a new marker only
// where the reference is empty.
void TurnBasedManager::DestroyObj() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    for (Ref<Object>* leftover :
         {&effects->specialSkillFx, &effects->curMonsterTurnObj, &effects->curMonsterTargetObj}) {
        if (*leftover) (*leftover)->Destroy();
        *leftover = nullptr;
    }
}

// Hides the markers but keeps them, so that PlaceMarkers can bring them back next turn.
void TurnBasedManager::ResetObj() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    for (Object* marker : {effects->curMonsterTurnObj.Get(), effects->curMonsterTargetObj.Get()}) {
        if (marker) Park(*marker);
    }
}

void TurnBasedManager::PlaceMarkers() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    if (effects->curMonsterTurnObj && curMonster) Mark(*effects->curMonsterTurnObj, *curMonster);
    if (effects->curMonsterTargetObj && targetMonter) Mark(*effects->curMonsterTargetObj, *targetMonter);
}

// The state moves on before the routine starts, because IERoundStart later reads RoundReady or
// RoundFinish as a sign to stop. From OnBattle and RoundFinish a call only changes the state and
// starts nothing, so a new round needs one more call.
void TurnBasedManager::ChangeBattleState() {
    switch (battleState) {
        case BattleState::RoundReady:
            battleState = BattleState::RoundStart;
            StartRoutine(IERoundStart());
            break;
        case BattleState::RoundStart:
            battleState = BattleState::OnBattle;
            StartRoutine(IETurn());
            break;
        case BattleState::OnBattle: battleState = BattleState::RoundFinish; break;
        case BattleState::RoundFinish: battleState = BattleState::RoundReady; break;
    }
}

// Starts the routine without touching battleState, unlike ChangeBattleState.
void TurnBasedManager::OnRoundStart() {
    StartRoutine(IERoundStart());
}

void TurnBasedManager::OnBattle() {
    StartRoutine(IETurn());
}

// A side is out only when both its field and its reserve are empty. A missing battle counts as
// ended.
bool TurnBasedManager::isEndGame() const {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return true;
    const bool enemyOut = battle->enemyIds2.empty() && battle->allSelectedEnemyMonster.empty();
    const bool playerOut = battle->playerIds.empty() && battle->allSelectedPlayerMonster.empty();
    return enemyOut || playerOut;
}

Routine TurnBasedManager::IERoundStart() {
    ZKR::BattleController* battle = Battle();
    if (!battle) co_return;
    const bool isCatching = gamePlayManager && gamePlayManager->CatchingMode;
    if (isCatching && battle->allSelectedEnemyMonster.empty()) {
        // The catch has taken over.
        battleState = BattleState::RoundFinish;
        co_return;
    }
    // Swaps wait until the start of a round and are skipped once a side is out, as
    // CheckAvailableMonster then settles the result.
    if (!isEndGame()) {
        co_await battle->SwapMonster_ie();
        if (ZKR::InGamePanel* panel = CurrentInGamePanel()) panel->InitMonsterCardSelections();
    }
    co_await CheckAvailableMonster();
    // CheckAvailableMonster has set one of these states if the player must pick a creature or the
    // battle is decided. No queue may be built then, or turns would run behind the panel.
    if (battleState == BattleState::RoundReady || battleState == BattleState::RoundFinish) co_return;

    isNewRound = true;
    monsters = battle->GetSelectedMonster();
    // The sorting and mover callbacks below dereference each entry, so empty references have to go
    // first.
    std::erase_if(monsters, [](const Ref<MonsterController>& each) { return !each; });
    TurnOrder::SortBySpeed(monsters, [](const Ref<MonsterController>& each) { return each->GetSpeed(); });
    // Statuses that move a creature in the order are applied after the speed sort, which would
    // otherwise undo them.
    TurnOrder::ApplyMovers(
        monsters, [](const Ref<MonsterController>& each) { return static_cast<int>(each->listMonsterStatus.size()); },
        [](const Ref<MonsterController>& each, int index) { return MoverOf(*each->listMonsterStatus[index]); });
    firstMonsterAttack = monsters.empty() ? Ref<MonsterController>() : monsters.front();
    lastMonsterAttack = monsters.empty() ? Ref<MonsterController>() : monsters.back();
    for (const Ref<MonsterController>& each : monsters) each->isActioned = false;
    StartRoutine(DelayToNextState());
}

// The state is RoundStart here, so the event makes ChangeBattleState start the first turn. Waiting
// for the bark log first keeps that turn from running over messages still on show.
Routine TurnBasedManager::DelayToNextState() {
    co_await Until(LogIsEmpty);
    TurnBaseEvent::ChangeBattleStateTriggerEvent();
}

Routine TurnBasedManager::CheckAvailableMonster() {
    ZKR::BattleController* battle = Battle();
    if (!battle) co_return;
    const bool isCatching = gamePlayManager && gamePlayManager->CatchingMode;
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    // The plan rests on the counts before anything is thrown, and its outcome is applied further
    // down, after the enemy's new creatures are out.
    const TurnOrder::Refill refill = TurnOrder::PlanRefill({.places = battle->Places(),
                                                            .playerField = count(battle->allSelectedPlayerMonster),
                                                            .playerReserve = count(battle->playerIds),
                                                            .enemyField = count(battle->allSelectedEnemyMonster),
                                                            .enemyReserve = count(battle->enemyIds2),
                                                            .isCatching = isCatching});
    const int enemyFree = battle->Places() - count(battle->allSelectedEnemyMonster);
    if (refill.enemyThrows > 0) {
        co_await battle->EnemyThrowMonster(refill.enemyThrows);
        co_await Seconds(CachedWaits::WFS_0_75);
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->BattleCam(0);
        co_await Seconds(CachedWaits::WFS_0_25);
    } else if (enemyFree > 0 && !isCatching && !battle->allSelectedEnemyMonster.empty()) {
        // A free enemy place that nobody fills: the round goes on with fewer creatures.
        co_await Seconds(CachedWaits::WFS_0_25);
    }
    switch (refill.outcome) {
        case TurnOrder::Refill::Outcome::Play: break;
        case TurnOrder::Refill::Outcome::Win:
            battleState = BattleState::RoundFinish;
            if (ZKR::BattleScreen* screen = CurrentBattleScreen()) screen->ShowWinPanel();
            SetWin(true);
            break;
        case TurnOrder::Refill::Outcome::Pick:
            // Back at RoundReady, this round start gives up, and the next ChangeBattleState runs
            // the whole check again with the picked creatures on the field.
            battleState = BattleState::RoundReady;
            if (ZKR::BattleScreen* screen = CurrentBattleScreen()) screen->ShowSelectionMonsterPanel();
            battle->availableMonster = refill.playerPicks;
            break;
        case TurnOrder::Refill::Outcome::Lose:
            battleState = BattleState::RoundFinish;
            if (ZKR::BattleScreen* screen = CurrentBattleScreen()) screen->ShowDefeatedPanel();
            SetWin(false);
            break;
    }
}

Routine TurnBasedManager::IETurn() {
    ZKR::BattleController* battle = Battle();
    if (!battle) co_return;
    std::erase_if(monsters, [](const Ref<MonsterController>& each) { return !each; });
    // The creatures still queued may have left the field since the last turn. Setting RoundReady
    // and stepping at once starts a new round instead of a turn with nobody in it.
    if (monsters.empty()) {
        battleState = BattleState::RoundReady;
        ChangeBattleState();
        co_return;
    }
    // The local copy lets the code after a wait tell whether its turn is still the current one: if
    // turn 4 has given way to 5, this routine must not end turn 5.
    const int turn = ++_turn;
    curMonster = monsters.front();
    // Lowered before the creature acts, because IEStartAtk waits for FinishAtk to raise it.
    isFinishAtk = false;
    curMonster->isActioned = true;
    curMonster->InitPassiveSkill();
    curMonster->monsterPassiveSkill.passiveSkillCondition.OnPassiveConditionAfftectionListener(
        *curMonster->monsterPassiveSkill.passiveSkillFunction.passiveAction, true);

    const bool isEnemy = IsEnemy(*curMonster);
    const bool isDouble = battle->battleType != ZKR::BattleController::BattleType::Single;
    std::string_view key = "monsterTurn";
    // Only the first turn of a round announces who is fastest; the flag is cleared here and the
    // later turns use the plain key.
    if (isNewRound) {
        isNewRound = false;
        key = isDouble ? "thefastest" : isEnemy ? "higherSpeed2Description" : "higherSpeed1Description";
    }
    BattleBarkUI::Show(key, {curMonster->GetMonsterNameColor()});
    co_await Until(LogIsEmpty);
    // A reference of its own, since curMonster may point to another creature by the time a wait is
    // over.
    Ref<MonsterController> actor = curMonster;
    co_await actor->CheckStatusOnTurn(true, 1);

    // A passive or a status at the turn's start can faint the creature itself or the last creature across from it.
    if (!actor || !actor->stillAlive || turn != _turn) {
        if (turn == _turn) EndTurnOnce();
        co_return;
    }
    const MonsterList& across = isEnemy ? battle->allSelectedPlayerMonster : battle->allSelectedEnemyMonster;
    // A creature that cannot act, or has nobody across from it, passes its turn. It must leave the
    // queue before the finish event, or the next turn would pick it again; the event is raised as
    // after a real attack, so that other listeners hear of it too.
    if (!actor->canAction || across.empty()) {
        TryNextMonster();
        actor->isSpecialAtk = false;
        isFinishAtk = true;
        TurnBaseEvent::MonsterFinishAtkTrigger();
        co_return;
    }

    if (isEnemy) {
        if (ZKR::BattleScreen* screen = CurrentBattleScreen()) screen->HideAttackPanel(HIDE_PANEL_DELAY);
        EnemyAI* ai = battle->enemyAI.Get();
        targetMonter = ai ? ai->SelectTargetAI(*actor) : nullptr;
        // Without an AI, or when it finds no target, the first player creature is struck.
        if (!targetMonter && !battle->allSelectedPlayerMonster.empty())
            targetMonter = battle->allSelectedPlayerMonster.front();
        // A berserk creature turns on the last other one of its own side; when it stands alone it
        // keeps the target chosen above.
        if (actor->isBerserk && battle->allSelectedEnemyMonster.size() > 1) {
            targetMonter = LastOther(battle->allSelectedEnemyMonster, *actor);
        }
        // Writes the strike's strength into the battle, where IEStartAtk reads it, so it has to
        // come before StartAtk.
        if (ai) ai->AttackAI(*actor);
        // The swap is only requested here: the turn goes on and this creature still acts.
        if (ai && actor->canSwitchIn && enemySwapRemain > 0) {
            ai->SwapMonterAI(*actor);
            co_await Until(LogIsEmpty);
        }
        // The wait for the log may have cost the battle either creature, and the lines below
        // dereference both.
        if (!actor || !targetMonter) {
            EndTurnOnce();
            co_return;
        }
        PlaceMarkers();
        const int skill = actor->isBerserk || !ai ? EnemyAI::NO_SKILL : ai->UseSkillAI(*actor);
        if (skill != EnemyAI::NO_SKILL) {
            co_await Seconds(CachedWaits::WFS_0_5);
            if (!actor || !targetMonter) {
                EndTurnOnce();
                co_return;
            }
            // The pair has to be in place before UseSkill runs. The routine then returns without
            // ending the turn, so that end has to come from the skill's course, through the finish
            // event.
            Mirror(*battle, targetMonter.Get(), actor.Get());
            actor->UseSkill(false, *targetMonter, skill == EnemyAI::SKILL_1, false);
            co_return;
        }
        if (Random::Shared().Range(0, SPECIAL_ROLLS) < SPECIAL_BELOW) {
            co_await Seconds(CachedWaits::WFS_0_5);
            StartAtk(true);
        } else {
            StartAtk(false);
        }
        co_return;
    }

    if (ZKR::InGamePanel* panel = CurrentInGamePanel()) {
        // A skill is open when the creature may use it and either has the points or may use it
        // free: 3 points against a cost of 4 leave it locked unless the free flag is set.
        panel->SetLockingStatus(actor->canUseSkill_1 && (actor->cSkillPow >= actor->skill1Pow || actor->freeUseSkill_1),
                                actor->canUseSkill_2 && (actor->cSkillPow >= actor->skill2Pow || actor->freeUseSkill_2),
                                actor->skillID_1, actor->skillID_2);
    }
    // The field across was found not empty above, with no wait in between, so front() is valid.
    // The player can move on from this target with ChangeTarget.
    targetMonter = battle->allSelectedEnemyMonster.front();
    // A berserk creature acts without the player: it strikes the last other creature of its own
    // side or, when alone, a random enemy with the bonus set to 1.
    if (actor->isBerserk) {
        if (battle->allSelectedPlayerMonster.size() > 1) {
            targetMonter = LastOther(battle->allSelectedPlayerMonster, *actor);
        } else {
            targetMonter = Random::Shared().Pick(battle->allSelectedEnemyMonster);
            battle->bonusDamage = 1;
        }
        StartAtk(false);
        if (ZKR::BattleScreen* screen = CurrentBattleScreen()) screen->HideAttackPanel(HIDE_PANEL_DELAY);
        co_return;
    }
    // Opens the gate in StartAtk before the panel appears, so that the first press already counts.
    _isAwaitingPlayer = true;
    if (ZKR::BattleScreen* screen = CurrentBattleScreen()) screen->ShowAttackPanel();
    if (ZKR::InGamePanel* panel = CurrentInGamePanel(); panel && panel->swapBtn)
        panel->swapBtn->SetInteractable(CanPlayerSwap());
    PlaceMarkers();
}

bool TurnBasedManager::CanPlayerSwap() const {
    const ZKR::BattleController* battle = Battle();
    // With no swap left the button stays live: it then asks for an ad, whose reward gives one more.
    if (!battle || !curMonster || !curMonster->canSwitchIn) return false;
    // In a double battle every reserve creature may already be claimed as a replacement; the card panel would then
    // offer nothing to pick and no way back.
    return std::ranges::any_of(battle->playerIds, [&](const ZKR::MonsterConfig& entry) {
        // With reserve ids 4 and 5 both queued as replacements the answer is no; a third,
        // unclaimed id 6 makes it yes.
        return std::ranges::none_of(battle->swapQueueDict,
                                    [&](const auto& queued) { return queued.second == entry.uniqueID; });
    });
}

// The one entrance to a strike, called by the attack event and by IETurn. It ignores calls during
// a skill, outside OnBattle and after the turn's end, and for a player's creature it needs an
// awaited choice or a berserk creature.
void TurnBasedManager::StartAtk(bool isSpecialAtk) {
    if (gamePlayManager && gamePlayManager->isUseSkill) return;
    if (!curMonster || battleState != BattleState::OnBattle || _endedTurn == _turn) return;
    if (!IsEnemy(*curMonster) && !_isAwaitingPlayer && !curMonster->isBerserk) return;
    // Closes the gate at once, so that a second press in the same turn starts no second strike.
    _isAwaitingPlayer = false;
    StartRoutine(IEStartAtk(isSpecialAtk, _turn));
}

Routine TurnBasedManager::IEStartAtk(bool isSpecialAtk, int turn) {
    ZKR::BattleController* battle = Battle();
    Ref<MonsterController> actor = curMonster;
    if (!battle || !actor) co_return;
    if (actor->canUseSkill_1 || actor->canUseSkill_2) {
        if (ZKR::InGamePanel* panel = CurrentInGamePanel()) {
            if (panel->damageBonusPanel) panel->damageBonusPanel->OnPauseAndHide();
            panel->ShowAttackBtns(false);
        }
    } else if (ZKR::BattleScreen* screen = CurrentBattleScreen()) {
        screen->HideAttackPanel(HIDE_PANEL_DELAY);
    }
    // The attacker leaves the queue before it strikes, so that IEFinishAtk finds only the
    // creatures still to act.
    TryNextMonster();
    // This copy decides whether the strike is played as a special one and is what cSkillPow grows
    // by. It can part from battle->bonusDamage, which the special branches set on their own.
    float bonus = battle->bonusDamage;
    co_await Seconds(CachedWaits::WFS_0_3);
    Ref<MonsterController> target = targetMonter;
    // After the wait the strike is dropped if either creature is gone, the attacker has fainted or
    // a later turn has begun. Only a turn that is still current gets ended here.
    if (!actor || !target || !actor->stillAlive || turn != _turn) {
        if (turn == _turn) EndTurnOnce();
        co_return;
    }
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const bool isDouble = battle->battleType != ZKR::BattleController::BattleType::Single;
    const bool cinematic = cameras && cameras->useSpecialCam && isDouble;
    if (IsEnemy(*actor)) {
        // In a battle that cannot be left, the enemy's strength is drawn anew as 1.25 or 1 and a
        // special strike is cancelled. Neither value equals SKILL_BONUS, so the strike takes the
        // normal branch.
        if (!CanRun()) {
            bonus = Random::Shared().Range(0, 2) == 0 ? 1.25f : 1;
            battle->bonusDamage = bonus;
            isSpecialAtk = false;
        }
        Mirror(*battle, target.Get(), actor.Get());
        if ((isSpecialAtk || bonus == SKILL_BONUS) && !actor->isBerserk) {
            if (cameras) cameras->SpecialSkillCamera(false, *actor, cinematic ? 0 : ENEMY_SPECIAL_BLEND);
            actor->GetObject().LookAt(target->Position());
            co_await Seconds(CachedWaits::WFS_0_15);
            if (!actor || !target) {
                EndTurnOnce();
                co_return;
            }
            actor->GetAnimator().OnBattleSpecialAttack();
            if (isSpecialAtk) bonus = SPECIAL_POINTS_ENEMY;
            // Set before SpecialAttack, so that the call finds it in the battle. An enemy special
            // writes 2 here and earns 1.5 points; a strike that got in by its bonus of 1.5 writes
            // 1.5 and earns 1.5.
            battle->bonusDamage = isSpecialAtk ? SPECIAL_BONUS_ENEMY : SKILL_BONUS;
            actor->SpecialAttack(*target);
        } else {
            actor->NormalAttack(*target);
        }
        actor->cSkillPow += bonus;
    } else {
        Mirror(*battle, actor.Get(), target.Get());
        if ((isSpecialAtk || bonus == SKILL_BONUS) && !actor->isBerserk) {
            actor->GetObject().LookAt(target->Position());
            if (cameras) cameras->SpecialSkillCamera(true, *actor, cinematic ? 0 : PLAYER_SPECIAL_BLEND);
            co_await Seconds(CachedWaits::WFS_0_15);
            // Either creature can leave the field during the short camera wait, and the attack
            // dereferences both.
            if (!actor || !target) {
                EndTurnOnce();
                co_return;
            }
            actor->GetAnimator().OnBattleSpecialAttack();
            if (isSpecialAtk) bonus = SPECIAL_POINTS_PLAYER;
            // A player's special writes 3 and earns 2 points; one that got in by its bonus alone
            // writes 1.5 and earns 1.5.
            battle->bonusDamage = isSpecialAtk ? SPECIAL_BONUS_PLAYER : SKILL_BONUS;
            actor->SpecialAttack(*target);
        } else {
            if (!actor->isBerserk && cameras) {
                if (isDouble) {
                    cameras->ShowNormalAtkCam2vs2(*target, NORMAL_ATTACK_BLEND);
                } else {
                    cameras->ShowNormalAtkCam1vs1(*target, NORMAL_ATTACK_BLEND);
                }
            }
            actor->NormalAttack(*target);
        }
        // A berserk creature of the player's earns no skill points, so the panels are not updated
        // for it either.
        if (!actor->isBerserk) {
            actor->cSkillPow += bonus;
            if (ZKR::InGamePanel* panel = CurrentInGamePanel()) {
                if (actor->canUseSkill_1 && panel->skill1Panel) panel->skill1Panel->InitSkillPointTxt(bonus);
                if (actor->canUseSkill_2 && panel->skill2Panel) panel->skill2Panel->InitSkillPointTxt(bonus);
            }
        }
    }
    // FinishAtk raises the flag, and IEFinishAtk waits half a second before the next turn can
    // lower it, which gives this wait time to notice and move the camera back.
    co_await Until([this] { return isFinishAtk; });
    if (cameras) cameras->BattleCam(BATTLE_CAMERA_BLEND);
}

void TurnBasedManager::TryNextMonster() {
    if (!curMonster) return;
    // Only the creature whose turn it is leaves the queue: when it has fainted it is gone already, and another
    // creature must keep its place.
    const auto found = std::ranges::find(monsters, curMonster);
    if (found != monsters.end()) monsters.erase(found);
    // Counts every turn that gets this far, also one that the creature had to pass, since IETurn
    // calls this for those as well.
    ++curMonster->attackedCount;
}

// A turn can be ended by the finish event, by a routine that breaks off or by the grace period
// after a faint. The first one wins: once turn 5 is marked as ended, further calls during turn 5
// do nothing, so only one IEFinishAtk runs per turn.
void TurnBasedManager::FinishAtk() {
    if (_endedTurn == _turn) return;
    _endedTurn = _turn;
    isFinishAtk = true;
    _isAwaitingPlayer = false;
    StartRoutine(IEFinishAtk());
}

// The way out for a turn that breaks off before its strike is done. It takes the creature out of
// the queue itself, as TryNextMonster may not have run, and it neither raises attackedCount nor
// sends the finish event to other listeners.
void TurnBasedManager::EndTurnOnce() {
    if (_endedTurn == _turn) return;
    const auto found = std::ranges::find(monsters, curMonster);
    if (curMonster && found != monsters.end()) monsters.erase(found);
    FinishAtk();
}

Routine TurnBasedManager::IEFinishAtk() {
    targetMonter = nullptr;
    ResetObj();
    const ZKR::BattleController* battle = Battle();
    std::erase_if(monsters, [](const Ref<MonsterController>& each) { return !each; });
    const bool bothFields =
        battle && !battle->allSelectedPlayerMonster.empty() && !battle->allSelectedEnemyMonster.empty();
    // RoundStart makes the ChangeBattleState below start the next creature's turn. An empty queue
    // or an empty field leads to RoundReady instead, so that a new round refills the places or
    // settles the result. Either state also shuts StartAtk during the waits, since it acts only in
    // OnBattle.
    if (!monsters.empty() && bothFields) {
        battleState = BattleState::RoundStart;
        // Speeds may have changed during the turn, so the creatures still to act are put in order
        // again.
        TurnOrder::SortBySpeed(monsters, [](const Ref<MonsterController>& each) { return each->GetSpeed(); });
    } else {
        battleState = BattleState::RoundReady;
    }
    co_await Seconds(CachedWaits::WFS_0_5);
    co_await Until(LogIsEmpty);
    ChangeBattleState();
}

// Does nothing if the turn ended by itself in the meantime: either _turn has moved on, or
// EndTurnOnce finds the turn already marked as ended.
Routine TurnBasedManager::IEEndFaintedTurn(int turn) {
    co_await Seconds(FAINTED_TURN_GRACE);
    if (turn == _turn) EndTurnOnce();
}

void TurnBasedManager::RemoveMonster(MonsterController& monster) {
    if (ZKR::BattleController* battle = Battle()) battle->RemoveMonster(monster);
    // Taken out of the queue whoever's turn it is, so that no later turn picks a creature that has
    // left the field.
    std::erase_if(monsters, [&](const Ref<MonsterController>& each) { return each.Get() == &monster; });
    // A creature that faints in its own turn never sends that turn's end.
    const bool isCatching = gamePlayManager && gamePlayManager->CatchingMode && IsEnemy(monster);
    if (curMonster.Get() == &monster && battleState == BattleState::OnBattle && _endedTurn != _turn && !isCatching) {
        StartRoutine(IEEndFaintedTurn(_turn));
    }
}

void TurnBasedManager::DestroyMonster(MonsterController& monster) {
    Pool::Despawn(monster.GetObject());
}

// Steps through the enemy field and wraps around: with A, B and C, target B gives C and C gives A.
// A target that is empty or no longer on the field gives A.
void TurnBasedManager::ChangeTarget() {
    const ZKR::BattleController* battle = Battle();
    if (!battle || battle->allSelectedEnemyMonster.empty()) return;
    const MonsterList& field = battle->allSelectedEnemyMonster;
    const auto found = std::ranges::find(field, targetMonter);
    targetMonter = found == field.end() || std::next(found) == field.end() ? field.front() : *std::next(found);
    PlaceMarkers();
}

void TurnBasedManager::HideOrShowAllFighters(bool isShow) {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return;
    for (const MonsterList* field : {&battle->allSelectedEnemyMonster, &battle->allSelectedPlayerMonster}) {
        for (const Ref<MonsterController>& each : *field) {
            if (!each) continue;
            each->SkinnedMeshShowOrHideHandle(isShow);
            if (each->blobShadow) each->blobShadow->SetActive(isShow);
        }
    }
    // Comes after the loop, which has just hidden this creature with the rest: while the others
    // are hidden, the one whose turn it is stays in view.
    if (curMonster) curMonster->SkinnedMeshShowOrHideHandle(true);
    ShowCharacter(isShow);
    ResetCharacterAnim(isShow);
    if (isShow) {
        if (curMonster) curMonster->ShowMonsterCanvas();
    } else {
        if (curMonster) curMonster->HideMonsterCanvas();
        // Only hiding touches the markers; showing the fighters again leaves them parked until the
        // next PlaceMarkers.
        ResetObj();
    }
}

void TurnBasedManager::ShowCharacter(bool isShow) {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return;
    if (battle->currentPlayer) battle->currentPlayer->SetActive(isShow);
    if (battle->currentEnemy) battle->currentEnemy->SetActive(isShow);
}

void TurnBasedManager::ResetCharacterAnim(bool isShow) {
    const ZKR::BattleController* battle = Battle();
    // Hidden characters are left alone; the idle pose is set only when they come back into view,
    // after ShowCharacter has made them active.
    if (!isShow || !battle) return;
    if (battle->currentPlayer) battle->currentPlayer->GetAnimator().OnBattleIdle();
    // The opponent's object need not be a BaseController; one that is not has no animator to reach
    // this way and is skipped.
    if (auto* body = dynamic_cast<BaseController*>(battle->currentEnemy.Get())) body->GetAnimator().OnBattleIdle();
}

// Both paths record a win. During a catch the creature is already beaten, so only the panel is
// shown and battleState stays as it is.
void TurnBasedManager::SkipBattle() {
    ZKR::BattleScreen* screen = CurrentBattleScreen();
    if (gamePlayManager && gamePlayManager->CatchingMode) {
        SetWin(true);
        if (screen) screen->ShowMonsterWinPanel(true, 0);
        return;
    }
    // Leaving OnBattle makes StartAtk ignore further presses while the win panel is up.
    battleState = BattleState::RoundFinish;
    if (screen) screen->ShowWinPanel();
    SetWin(true);
}

}  // namespace vx::BattleNS
