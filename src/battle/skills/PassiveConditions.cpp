/*
 * Answers, for a span of targets, whether a skill's condition holds, from the state of the battle
 * at the moment of the call. Parameters arrive as floats, and those that name a filter or a status
 * become ids through SkillFormulas::Key and are resolved in NewSkillDataSO. The record conditions
 * walk the targets' attack records and differ mainly in the role and flags they demand of a hit;
 * the others read a creature's own fields, its type or the turn manager. GetXDamageConditionSO
 * also writes to the creatures, so asking it is not free of effects.
 */
#include "battle/skills/PassiveConditions.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/creature/BaseAffection.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseDamageSO.h"
#include "battle/skills/BaseMonsterTypeSO.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/Lookup.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AfterXAttackPassiveConditionSO);
VX_REGISTER(AlwaysPassiveConditionSO);
VX_REGISTER(DealtDamagePassiveConditionSO);
VX_REGISTER(DodgeSuccessConditionSO);
VX_REGISTER(FirstPassiveConditionSO);
VX_REGISTER(GetDamageBeforeActionConditionSO);
VX_REGISTER(GetDamageConditionSO);
VX_REGISTER(GetXDamageConditionSO);
VX_REGISTER(HasStatusPassiveConditionSO);
VX_REGISTER(HPPassiveConditionSO);
VX_REGISTER(LastPassiveConditionSO);
VX_REGISTER(TypeConditionSO);

namespace {

float FloatAt(const SkillVariable& variables, int index) {
    return Lookup(variables.floatVariables, index, "float parameter");
}

BaseDamageSO& FilterAt(const SkillVariable& variables, int index) {
    return NewSkillDataSO::Get().GetDamage(SkillFormulas::Key(FloatAt(variables, index)));
}

/// Whether some target has an attack record that the filter accepts and for which `matches` holds.
template <class Matches>
bool AnyAttackRecord(MonsterSpan targets, BaseDamageSO& filter, Matches matches) {
    for (MonsterController* target : targets) {
        for (const std::shared_ptr<BaseAffection>& record : target->ListAffection()) {
            // The filter must come first: it proves by dynamic_cast that the record is an
            // AttackAffection, which the static_cast for `matches` relies on.
            if (IsFilteredAttack(*record, filter) && matches(*target, static_cast<const AttackAffection&>(*record)))
                return true;
        }
    }
    return false;
}

bool IsRoundEnd(MonsterSpan targets, bool first) {
    const auto turns = BattleNS::TurnBasedManager::Instance();
    // Without a turn manager no creature opens or closes a round, so both round conditions answer
    // false.
    if (!turns) return false;
    const MonsterController* end = first ? turns->firstMonsterAttack.Get() : turns->lastMonsterAttack.Get();
    return end && std::ranges::find(targets, end) != targets.end();
}

}  // namespace

bool IsFilteredAttack(const BaseAffection& record, BaseDamageSO& filter) {
    if (record.affectionSourceType != AffectionSourceType::Damage) return false;
    // The source type alone does not settle the class of the record. One of another class gives
    // null here and is refused before the filter sees it.
    const auto* attack = dynamic_cast<const AttackAffection*>(&record);
    return attack && filter.IsDamageQualify(attack);
}

bool AfterXAttackPassiveConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    // Only the first target counts, and the empty check must precede targets[0]. With float[0] =
    // 3, an attackedCount of 2 fails and 3 passes.
    const bool result = !targets.empty() && static_cast<float>(targets[0]->attackedCount) >= FloatAt(variables, 0);
    Log::Info("Attacked Count: {}", result);
    return result;
}

bool AlwaysPassiveConditionSO::IsQualifyCondition(MonsterSpan /*targets*/, const SkillVariable& /*variables*/) {
    // Holds even for an empty span, where every other condition here answers false.
    return true;
}

bool DealtDamagePassiveConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    return AnyAttackRecord(targets, FilterAt(variables, 0),
                           [](const MonsterController& target, const AttackAffection& hit) {
                               // A creature's list can hold hits it dealt as well as hits it took,
                               // so the role has to be checked against the list's owner.
                               return hit.sourceAffection.Get() == &target;
                           });
}

bool DodgeSuccessConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    return AnyAttackRecord(targets, FilterAt(variables, 0),
                           [](const MonsterController& target, const AttackAffection& hit) {
                               // The owner of the list must be the one attacked; a creature whose
                               // own strike was dodged does not match.
                               return hit.targetAffection.Get() == &target && hit.isDodge;
                           });
}

bool FirstPassiveConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& /*variables*/) {
    return IsRoundEnd(targets, true);
}

bool GetDamageBeforeActionConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    return AnyAttackRecord(targets, FilterAt(variables, 0),
                           [](const MonsterController& target, const AttackAffection& hit) {
                               // isActioned is read when the condition is asked, not when the hit
                               // was recorded, so the answer can turn false once the target acts.
                               return !target.isActioned && hit.targetAffection.Get() == &target;
                           });
}

bool GetDamageConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    return AnyAttackRecord(targets, FilterAt(variables, 0),
                           [](const MonsterController& target, const AttackAffection& hit) {
                               return hit.targetAffection.Get() == &target;
                           });
}

bool GetXDamageConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    const float count = FloatAt(variables, 0);
    // Resolved before the loop, so an unknown filter id throws even when there are no targets.
    BaseDamageSO& filter = FilterAt(variables, 1);
    for (MonsterController* target : targets) {
        for (const std::shared_ptr<BaseAffection>& record : target->ListAffection()) {
            if (record->targetAffection.Get() != target || !IsFilteredAttack(*record, filter)) continue;
            // With float[0] = 3 and two matching records, the first evaluation counts to 2 and
            // fails; the next reaches 3 at the first record and returns at once, leaving later
            // records and targets uncounted.
            ++target->getDamageCount;
            if (count <= static_cast<float>(target->getDamageCount)) return true;
        }
    }
    return false;
}

bool HasStatusPassiveConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    if (targets.empty()) return false;
    // Statuses are compared by the identity of the shared asset, so the value and the turns left
    // of the held status play no part.
    const BaseStatusSO* status = NewSkillDataSO::Get().GetStatus(SkillFormulas::Key(FloatAt(variables, 0))).Get();
    return std::ranges::any_of(targets[0]->listMonsterStatus, [&](const std::shared_ptr<MonsterStatus>& held) {
        return held->baseStatusSO.Get() == status;
    });
}

void HPPassiveConditionSO::Describe(Fields& f) {
    // The comparison belongs to the condition asset, not to the skill's parameters, so all skills
    // that share the asset compare the same way.
    f.Add("hpEquation", hpEquation);
}

bool HPPassiveConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    if (targets.empty()) return false;
    const float percent = SkillFormulas::HealthPercent(targets[0]->chealth, targets[0]->healthStat);
    // The threshold is on the percent scale: 50 stands for half health, not 0.5.
    return SkillFormulas::CompareHealth(hpEquation, percent, FloatAt(variables, 0));
}

bool LastPassiveConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& /*variables*/) {
    return IsRoundEnd(targets, false);
}

bool TypeConditionSO::IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) {
    BaseMonsterTypeSO& filter = NewSkillDataSO::Get().GetMonsterType(SkillFormulas::Key(FloatAt(variables, 0)));
    return std::ranges::any_of(targets,
                               [&](const MonsterController* target) { return filter.IsMonsterTypeQualify(*target); });
}

}  // namespace vx
