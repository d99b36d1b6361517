/*
 * Carries out skills in two steps. GetSkillAffections turns the targets into records, fixing each
 * value at that moment, and ActivePassiveSkillFunction later acts on the records alone, without
 * the skill's parameters. Functions that do not override the first step use the base class's
 * damage record, and several of them read just its source and target. Statuses change hands
 * through Release and Adopt, which keep a status's effect on its holder in step with the holder's
 * list.
 */
#include "battle/skills/PassiveFunctions.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/creature/BaseAffection.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/PassiveSkillView.h"
#include "core/data/Lookup.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ApplyStatusPassiveSkillFunction);
VX_REGISTER(ExchangePassiveSkillFunctionSO);
VX_REGISTER(ExchangeStatusPassiveSkillFunctionSO);
VX_REGISTER(ModifyHPByXPassiveSkillFunctionSO);
VX_REGISTER(ModifyHPPassiveSkillFunctionSO);
VX_REGISTER(ReduceHPPassiveSkillFunctionSO);
VX_REGISTER(RemoveStatusPassiveSkillFunctionSO);
VX_REGISTER(UseSkillMorePassiveSkillFunctionSO);

namespace {

// Positions in intVariables, not values. With intVariables {0, 3, 0, 5}, the action has 3 turns,
// phase 0 and status 5.
constexpr int TURNS = 1;
constexpr int PHASE = 2;
constexpr int STATUS = 3;

int IntAt(const SkillVariable& variables, int index) {
    return Lookup(variables.intVariables, index, "whole-number parameter");
}

float FloatAt(const SkillVariable& variables, int index) {
    return Lookup(variables.floatVariables, index, "float parameter");
}

/// One record per target, of `type`, whose value `valueOf` gives.
template <class ValueOf>
SkillAffectionList MakeEach(MonsterController& source, MonsterSpan targets, AffectionSourceType type, ValueOf valueOf) {
    SkillAffectionList affections;
    for (MonsterController* target : targets) {
        // The value is computed here, so changes of health between making the records and acting
        // on them do not alter it.
        affections.push_back(std::make_shared<SkillAffection>(&source, target, type, 0, valueOf(*target)));
    }
    return affections;
}

float LowerHealth(const MonsterController& source, const MonsterController& target) {
    // Serves both as damage and as a new health value. With the owner at 80 and the target at 30
    // it gives 30, so a strike asks for no more than the target has; with the owner at 20 it gives
    // 20.
    return std::min(source.chealth, target.chealth);
}

/// Ends each status of `from` as if it had run out, and returns them.
std::vector<std::shared_ptr<MonsterStatus>> Release(MonsterController& from) {
    // The list is emptied before any OnRemoveStatus runs, so the callbacks meet a creature that no
    // longer lists these statuses, and the loop walks a local vector that they cannot disturb. The
    // vector also keeps the statuses alive for the caller.
    std::vector<std::shared_ptr<MonsterStatus>> statuses = std::move(from.listMonsterStatus);
    from.listMonsterStatus.clear();
    for (const std::shared_ptr<MonsterStatus>& status : statuses)
        status->baseStatusSO->OnRemoveStatus(from, status->SkillID());
    return statuses;
}

/// Gives `to` statuses released elsewhere, each taking hold with the turns it has left.
void Adopt(MonsterController& to, std::vector<std::shared_ptr<MonsterStatus>> statuses) {
    for (const std::shared_ptr<MonsterStatus>& status : statuses) {
        status->baseStatusSO->OnApplyStatus(to, status->value, static_cast<float>(status->turnLeft), status->SkillID());
    }
    // Replaces the whole list, so `to` must have been released beforehand; otherwise its old
    // statuses would drop out without OnRemoveStatus and their effects would stay.
    to.listMonsterStatus = std::move(statuses);
}

void ResetAfterExchange(MonsterController& monster) {
    monster.ModifyStats(MonsterController::StatsType::Reset, 0);
    monster.SpawnSkillFx(NewSkillDataSO::EXCHANGE);
}

}  // namespace

// The default record: damage worth the lower health of owner and target, with no turns.
// ReduceHPPassiveSkillFunctionSO hands it on to TakeDamage, while the exchange, removal and
// free-use functions ignore its value and use it only to learn who is involved.
SkillAffectionList PassiveSkillFunctionSO::GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                                              const SkillVariable& /*variables*/) {
    SkillAffectionList affections;
    for (MonsterController* target : targets) {
        affections.push_back(std::make_shared<SkillAffection>(&source, target, AffectionSourceType::Damage, 0,
                                                              LowerHealth(source, *target), false, false));
    }
    return affections;
}

int PassiveSkillFunctionSO::GetTurnActiveLeft(const SkillVariable& variables) {
    return IntAt(variables, TURNS);
}

bool PassiveSkillFunctionSO::IsActiveInPreActionPhase(const SkillVariable& variables) {
    // Only 0 means before the owner's action; 1, 2 or any other number means after it.
    return IntAt(variables, PHASE) == 0;
}

SkillAffectionList ApplyStatusPassiveSkillFunction::GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                                                       const SkillVariable& variables) {
    const int phase = IntAt(variables, PHASE);
    SkillAffectionList affections;
    for (MonsterController* target : targets) {
        // The record must carry every parameter, as the second step never sees the SkillVariable.
        // The phase goes in twice: as the flag for phase 0 and as the raw number, which
        // OnApplyStatus receives as well.
        affections.push_back(std::make_shared<SkillAffection>(&source, target, AffectionSourceType::ModifyStatus,
                                                              IntAt(variables, TURNS), FloatAt(variables, 0),
                                                              IntAt(variables, STATUS), phase == 0, phase));
    }
    return affections;
}

void ApplyStatusPassiveSkillFunction::ActivePassiveSkillFunction(SkillAffections affections) {
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* target = affection->targetAffection.Get();
        if (!target) return;
        target->OnApplyStatus(affection->sourceAffection.Get(), affection->status, affection->value, affection->turn,
                              affection->isActiveInPre, affection->activeTime);
    }
}

void ExchangePassiveSkillFunctionSO::ActivePassiveSkillFunction(SkillAffections affections) {
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* source = affection->sourceAffection.Get();
        MonsterController* target = affection->targetAffection.Get();
        if (!source || !target) continue;
        // A one-way handover: the target's former passive is overwritten and does not go back to
        // the source. With several targets, each ends up with the same passive.
        target->userMonsterPassiveSkill = source->userMonsterPassiveSkill;
        target->SpawnSkillFx(NewSkillDataSO::EXCHANGE);
        source->SpawnSkillFx(NewSkillDataSO::EXCHANGE);
    }
}

void ExchangeStatusPassiveSkillFunctionSO::ActivePassiveSkillFunction(SkillAffections affections) {
    // Records are worked through in order and the owner's statuses change with each swap. With
    // targets A and B, A gets the owner's statuses, B then gets those that A had, and the owner
    // ends with those of B.
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* source = affection->sourceAffection.Get();
        MonsterController* target = affection->targetAffection.Get();
        if (!source || !target) continue;
        // A creature paired with itself has nothing to swap; going through with it would end each
        // status and apply it again. The reset and the effect below still run.
        if (source != target) {
            // Both let go first, so that neither list's guards refuse the other's statuses.
            std::vector<std::shared_ptr<MonsterStatus>> ofTarget = Release(*target);
            std::vector<std::shared_ptr<MonsterStatus>> ofSource = Release(*source);
            Adopt(*target, std::move(ofSource));
            Adopt(*source, std::move(ofTarget));
        }
        ResetAfterExchange(*target);
        ResetAfterExchange(*source);
    }
}

SkillAffectionList ModifyHPByXPassiveSkillFunctionSO::GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                                                         const SkillVariable& variables) {
    const float cap = FloatAt(variables, 0);
    // With a cap of 50, a target at 70 gets the value 50 and one at 30 keeps 30, so this function
    // never heals.
    return MakeEach(source, targets, AffectionSourceType::ModifyHealth,
                    [&](const MonsterController& target) { return std::min(cap, target.chealth); });
}

void ModifyHPByXPassiveSkillFunctionSO::ActivePassiveSkillFunction(SkillAffections affections) {
    // Guards affections[0] below.
    if (affections.empty()) return;
    // All records of one firing share the owner, so the first is enough, and the owner's effect
    // plays once however many targets there are. A missing owner does not stop the targets from
    // being changed.
    if (MonsterController* source = affections[0]->sourceAffection.Get())
        source->SpawnSkillFx(NewSkillDataSO::ATTACK_UP);
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* target = affection->targetAffection.Get();
        if (!target) continue;
        target->ModifyHealth(affection);
        target->SpawnSkillFx(NewSkillDataSO::MODIFY_HP_BY_X);
        SayPassiveEntry(NewSkillDataSO::MODIFY_HP_BY_X, {target->GetMonsterNameColor(), ToText(affection->value)});
    }
}

SkillAffectionList ModifyHPPassiveSkillFunctionSO::GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                                                      const SkillVariable& /*variables*/) {
    // Every record is measured against the same owner health: with the owner at 40, targets at 90
    // and 25 get 40 and 25. An owner among its own targets gets its present health.
    return MakeEach(source, targets, AffectionSourceType::ModifyHealth,
                    [&](const MonsterController& target) { return LowerHealth(source, target); });
}

void ModifyHPPassiveSkillFunctionSO::ActivePassiveSkillFunction(SkillAffections affections) {
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* target = affection->targetAffection.Get();
        if (!target) continue;
        target->ModifyHealth(affection);
        target->SpawnSkillFx(NewSkillDataSO::MODIFY_HP);
    }
}

void ReduceHPPassiveSkillFunctionSO::ActivePassiveSkillFunction(SkillAffections affections) {
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* target = affection->targetAffection.Get();
        // One that has fainted, even by an earlier record of this firing, is off the field and is not struck again.
        if (!target || !target->stillAlive) continue;
        // The amount was fixed when the records were made, so an earlier strike of this firing
        // does not change what later targets take.
        target->TakeDamage(affection);
    }
}

// Uses the same release as the status exchange, but drops the returned statuses instead of giving
// them to another creature.
void RemoveStatusPassiveSkillFunctionSO::ActivePassiveSkillFunction(SkillAffections affections) {
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* target = affection->targetAffection.Get();
        if (!target) continue;
        // Each status undoes what it did, or a ban or a shield would outlast its record.
        Release(*target);
        target->ModifyStats(MonsterController::StatsType::Reset, 0);
        target->SpawnSkillFx(NewSkillDataSO::EXCHANGE);
    }
}

void UseSkillMorePassiveSkillFunctionSO::Describe(Fields& f) {
    // Part of the asset, not of the skill's parameters, so freeing skill 1 and freeing skill 2
    // take two separate assets.
    f.Add("skillID", skillID);
}

void UseSkillMorePassiveSkillFunctionSO::ActivePassiveSkillFunction(SkillAffections affections) {
    for (const std::shared_ptr<SkillAffection>& affection : affections) {
        MonsterController* target = affection->targetAffection.Get();
        MonsterController* source = affection->sourceAffection.Get();
        if (!target || !source) continue;
        int entry = 0;
        if (skillID == 1) {
            // A flag, not a counter: firing again before the free use is spent adds no second one.
            target->freeUseSkill_1 = true;
            entry = NewSkillDataSO::FREE_SKILL_1;
        } else if (skillID == 2) {
            target->freeUseSkill_2 = true;
            entry = NewSkillDataSO::FREE_SKILL_2;
        } else {
            // Any other skillID grants nothing, and skipping here also avoids showing entry 0,
            // which is a different passive's.
            continue;
        }
        target->SpawnSkillFx(entry);
        SayPassiveEntry(entry, {source->GetMonsterNameColor(), "1"});
    }
}

}  // namespace vx
