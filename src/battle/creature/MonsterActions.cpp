// What a creature does in its turn: attacks, skills, the end of an attack and its statuses.
#include "battle/controller/BattleController.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/BaseMonsterAction.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/BattleSpecialSkill.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/Lookup.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "quest/dialogue/BattleBarkUI.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr float RETURN_SECONDS = 0.2f;
constexpr float SKILL_CAMERA_BLEND = 0.5f;
constexpr float BATTLE_CAMERA_BLEND = 0.5f;
/// A skill's cost rises with each of its first paid uses.
constexpr int RISING_USES = 8;

// Null while there is no manager or it has no battle, so each caller has to check before use.
ZKR::BattleController* Battle() {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager ? manager->battleController.Get() : nullptr;
}

// An empty asset comes back when the table is missing or the key is unknown.
Asset<BaseAttackPerformSO> Perform(int key) {
    const NewSkillDataSO* skills = DatasSO::Instance()->newSkillDataSO.Get();
    if (!skills) return {};
    const auto found = skills->dictionaryAttackPerformSO.find(key);
    return found == skills->dictionaryAttackPerformSO.end() ? Asset<BaseAttackPerformSO>() : found->second;
}

bool IsAllyTaunt(const MonsterStatus& status) {
    return status.baseStatusSO && status.baseStatusSO->IsAllyTaunt();
}

}  // namespace

// Only prepares the blow and starts the action. The damage falls later, when the animation sends
// NormalAttack and OnAnimationEvent hands this same attackAffection to the target.
void MonsterController::NormalAttack(IBattle& target) {
    // The cast gives null for a target that is not a MonsterController, which is why later steps
    // test mtarget before using it.
    mtarget = dynamic_cast<MonsterController*>(&target);
    // Outside a battle the bonus is 1 and the attack stays as it is; with a bonus of 1.5, an
    // attack of 40 goes in as 60.
    const float bonus = Battle() ? Battle()->bonusDamage : 1;
    attackAffection = std::make_shared<AttackAffection>(this, mtarget.Get(), AffectionSourceType::Damage, 0,
                                                        GetAttack() * bonus, GetCrit(), false);
    _attackAction =
        std::make_unique<MonsterAttackAction>(*this, attackAffection, Perform(NewSkillDataSO::NORMAL_PERFORM));
    _attackAction->DoAction();
}

void MonsterController::SpecialAttack(IBattle& target) {
    mtarget = dynamic_cast<MonsterController*>(&target);
    const float bonus = Battle() ? Battle()->bonusDamage : 1;
    attackAffection = std::make_shared<AttackAffection>(this, mtarget.Get(), AffectionSourceType::Damage, 0,
                                                        GetAttack() * bonus, GetCrit(), false);
    _attackAction =
        std::make_unique<MonsterAttackAction>(*this, attackAffection, Perform(NewSkillDataSO::SPECIAL_PERFORM));
    _attackAction->DoAction();
    // The rest of the attack waits in a routine, because the hit may only land once the animation
    // raises isSpecialAtk.
    StartRoutine(IESpecialAttack());
}

Routine MonsterController::IESpecialAttack() {
    co_await Until([this] { return isSpecialAtk; });
    _attackAction->DoAfterAction();
    // The affection is read from the action after DoAfterAction, so what is handed on is the one
    // the action holds by then. Both creatures share that one record.
    const std::shared_ptr<AttackAffection> affection = _attackAction->attackAffection;
    _listAffection.push_back(affection);
    if (mtarget) mtarget->AddAffection(affection);
}

void MonsterController::OnAnimationEvent(AnimationEventType type) {
    switch (type) {
        case AnimationEventType::NormalAttack: {
            if (!attackAffection) return;
            // A creature forbidden to attack goes through the motions and deals nothing.
            if (!listCanAttack.Allows(*attackAffection)) return;
            _listAffection.push_back(attackAffection);
            if (mtarget) mtarget->TakeDamage(attackAffection);
            return;
        }
        // This only raises a flag. IESpecialAttack and IEUseSkill wait for it, and it stays up
        // until IEResetTurn lowers it.
        case AnimationEventType::SpecialAttack: isSpecialAtk = true; return;
        case AnimationEventType::DoneNormalAttack: ResetTurn(); return;
    }
}

// Pays for the skill, records the hit on both sides, sets up the active skill and then leaves the
// show to IEUseSkill. The hit goes to the target passed in, even when taunts move mtarget
// elsewhere.
void MonsterController::UseSkill(bool isPlayer, MonsterController& target, bool isSkill1, bool forceUseSkill) {
    const ZKR::BattleController* battle = Battle();
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        const bool isDouble = battle && battle->battleType == ZKR::BattleController::BattleType::Double;
        cameras->SpecialSkillCamera(isPlayer, *this, cameras->useSpecialCam && isDouble ? 0 : SKILL_CAMERA_BLEND);
    }
    // The aim follows ally taunts from creature to creature; only the status check at the end of the turn uses it.
    mtarget = &target;
    // The index keeps rising when the aim moves, so the walk ends even if two allies taunt for
    // each other.
    for (std::size_t index = 0; mtarget && index < mtarget->listMonsterStatus.size(); ++index) {
        if (IsAllyTaunt(*mtarget->listMonsterStatus[index])) mtarget = &GetAllyTarget(*mtarget);
    }

    // A reference, so that clearing it below spends the free use of the chosen skill. A forced use
    // spends a waiting free use too, and neither kind adds to the price or the count.
    bool& isFree = isSkill1 ? freeUseSkill_1 : freeUseSkill_2;
    if (forceUseSkill || isFree) {
        isFree = false;
    } else {
        float& cost = isSkill1 ? skill1Pow : skill2Pow;
        int& used = isSkill1 ? skill1_usedCount : skill2_usedCount;
        cSkillPow -= cost;
        // The price paid is the one before the rise. A skill that starts at 3 costs 3, then 4, and
        // so on to 10 for the eighth paid use; from the ninth on it stays at 11.
        if (++used <= RISING_USES) cost += 1;
    }

    HideMonsterCanvas();
    GetAnimator().OnBattleSpecialAttack();
    const int skillId = isSkill1 ? skillID_1 : skillID_2;
    // This is an index into monsterActiveSkill, not a skill id, and it is used as such just below.
    // IEResetTurn sets it back to NO_SKILL.
    activeSkillID = isSkill1 ? 0 : 1;
    attackAffection = std::make_shared<AttackAffection>(this, &target, AffectionSourceType::Damage, 0, GetSkillAttack(),
                                                        GetCrit(), false);
    _listAffection.push_back(attackAffection);
    target.AddAffection(attackAffection);

    InitActiveSkill();
    MonsterActiveSkill& skill = monsterActiveSkill[activeSkillID];
    skill.activeSkillCondition.OnActiveConditionAfftectionListener(*skill.activeSkillFunction.passiveAction);
    if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance()) turns->TryNextMonster();
    // The routine gets its own hold on the affection, so a later attack that replaces
    // attackAffection does not change what this skill fires.
    StartRoutine(IEUseSkill(skillId, &target, attackAffection));
}

// Runs beside the animation in two waits: the first ends when the animation gives the sign to
// fire, the second when IEResetTurn lowers the flag at the end of the turn. Only then do the
// camera and the facing go back.
Routine MonsterController::IEUseSkill(int skillId, Ref<MonsterController> target,
                                      std::shared_ptr<AttackAffection> affection) {
    const Quat facing = GetObject().Rotation();
    if (target) GetObject().LookAt(target->Position());
    const DatasSO& datas = *DatasSO::Instance();
    const SkillDataSO* looks = datas.skillDataAssetsSO ? datas.GetSkillAsset(skillId) : nullptr;
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    // The look is chosen by the creature's type, which must lie within the skill's list. If any
    // part is missing or the prefab is not loaded, no new effect is made and the skill still runs
    // its course.
    if (looks && manager && target && type < std::ssize(looks->skills)) {
        const auto loaded = manager->monsterSkillPrefab_Dict.find(looks->skills[type].Id());
        if (loaded != manager->monsterSkillPrefab_Dict.end()) {
            specialSkill = &loaded->second.Instantiate();
            const Vec3 from = skillFirePoint ? skillFirePoint->Position() : Position();
            specialSkill->ShowFx(from, *target, 1);
        }
    }
    co_await Until([this] { return isSpecialAtk; });
    if (specialSkill) specialSkill->FireFx(*this, *affection);
    co_await Until([this] { return !isSpecialAtk; });
    // Once the wild creature lies ready to be caught, its camera stays; until then the fight's view comes back.
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // A target that is gone counts as fainted here.
    const bool isCatching = manager && manager->CatchingMode && (!target || !target->stillAlive) && cameras &&
                            cameras->CurrentCamera() == CameraManager::READY_TO_CATCH;
    // Leaving here also skips the turn back, so the creature keeps facing its target.
    if (isCatching) co_return;
    if (cameras) cameras->BattleCam(BATTLE_CAMERA_BLEND);
    GetObject().SetRotation(facing);
}

// Finds the first other creature on the owner's side. A creature that stands alone gets itself
// back, so a taunt without an ally leaves the aim where it was.
MonsterController& MonsterController::GetAllyTarget(MonsterController& owner) const {
    // The holder's own field, which is known from the start of the battle: the side lists of its passive are bound
    // only at its first turn.
    for (const Ref<MonsterController>& each : owner.OwnSide()) {
        if (each && each.Get() != &owner) return *each;
    }
    return owner;
}

// Slides the creature back to its place first; the end of the turn starts only when that move is
// complete.
void MonsterController::ResetTurn() {
    Tweens::Move(GetObject(), originPos, RETURN_SECONDS).SetEase(Ease::Linear).OnComplete(Guard([this] {
        StartRoutine(IEResetTurn());
    }));
}

Routine MonsterController::IEResetTurn() {
    GetObject().SetForward(originForward);
    const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance();
    if (turns) turns->isFinishAtk = true;
    // The active skill is cleared before the passive one is set up and its condition checked, so
    // the passive is judged with no skill in use.
    activeSkillID = NO_SKILL;
    InitPassiveSkill();
    monsterPassiveSkill.passiveSkillCondition.OnPassiveConditionAfftectionListener(
        *monsterPassiveSkill.passiveSkillFunction.passiveAction, false);
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    const ZKR::BattleController* battle = Battle();
    const MonsterController* opponent = battle ? battle->currentMonsterEnemy.Get() : nullptr;
    // As in IEUseSkill, an opponent that is missing counts as fainted, and then the canvas stays
    // hidden.
    const bool isCaught = manager && manager->CatchingMode && (!opponent || !opponent->stillAlive);
    if (!isCaught) ShowMonsterCanvas();
    co_await CheckStatusOnTurn(false, 0);
    // The attacker's statuses act first and the target's after them, each walk finishing before
    // the next step. With an ally taunt, the target here is the creature the aim ended on, not the
    // one that was hit.
    if (mtarget) {
        // A local reference is kept because mtarget may change while the walk is waiting.
        Ref<MonsterController> target = mtarget;
        co_await target->CheckStatusOnTurn(false, 0);
    }
    // Lowering the flag releases IEUseSkill from its second wait. It comes before the trigger, so
    // that the next turn starts with the flag down and no hit lands before its animation calls for
    // it.
    isSpecialAtk = false;
    TurnBaseEvent::MonsterFinishAtkTrigger();
}

// Nothing is applied without a source, during the first battle, when a guard of this creature's
// kind check says no, or when the row is full.
void MonsterController::OnApplyStatus(MonsterController* source, int status, float value, int turnLeft,
                                      bool isActiveInPreAction, int activeTime) {
    if (!source || OtherData().firstBattle) return;
    const Asset<BaseStatusSO>& kind = Lookup(DatasSO::Instance()->newSkillDataSO->dictionaryEffectSO, status, "status");
    if (!CanApplyStatus(*kind)) return;
    // A status beyond the row's room would act once and then never count down or end, so it is refused outright.
    if (std::ssize(listMonsterStatus) >= MonsterCanvas::maxSkillCanContain) return;
    // The record is filled in before it joins the list, so a walk over the list never meets a
    // half-made one.
    auto record = std::make_shared<MonsterStatus>();
    record->Init(*this, *source, kind, value, turnLeft, isActiveInPreAction, activeTime);
    listMonsterStatus.push_back(std::move(record));
}

// Compares the record itself, so of two statuses of the same kind only the expired one goes.
void MonsterController::OnStatusExpire(const MonsterStatus& monsterStatus) {
    std::erase_if(listMonsterStatus, [&](const auto& each) { return each.get() == &monsterStatus; });
}

// Compares the kind, so every record of that status goes at once.
void MonsterController::OnRemoveStatus(const BaseStatusSO& statusSO) {
    std::erase_if(listMonsterStatus, [&](const auto& each) { return each->baseStatusSO.Get() == &statusSO; });
}

Routine MonsterController::CheckStatusOnTurn(bool isActiveInPreAction, int activeTime) {
    // Newest first, so that a record that removes itself leaves the rest of the walk in place. A copy is walked: a
    // status may also clear or exchange the whole list.
    const std::vector<std::shared_ptr<MonsterStatus>> statuses = listMonsterStatus;
    for (auto each = statuses.rbegin(); each != statuses.rend(); ++each) {
        // A status removed by an earlier one in this walk must not act any more. With A, B and C
        // in the list, C acts first; if it removes A, B still acts and A is passed over.
        if (std::ranges::find(listMonsterStatus, *each) == listMonsterStatus.end()) continue;
        (*each)->OnTurn(*this, isActiveInPreAction, activeTime);
        // Each status waits until the bark lines are gone before the next one acts, so their
        // messages do not run into each other.
        co_await Until([] { return BattleBarkUI::IsEmpty(); });
    }
}

}  // namespace vx
