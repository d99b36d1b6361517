#pragma once

#include "battle/skills/BasePassiveSkillFunctionSO.h"
#include "battle/skills/BaseSkillTargetSO.h"
#include "battle/skills/SkillFormulas.h"

/// The conditions of skills. Each is asked over the targets that the skill's selector picked; float[0] and float[1]
/// hold a threshold, a count or the id of a filter. Record conditions scan each target's records, oldest first, and
/// hold for good once a matching record exists.
namespace vx {

class BaseAffection;
class BaseDamageSO;

/// The first target has started at least float[0] turns.
class AfterXAttackPassiveConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

class AlwaysPassiveConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// A target has struck with an attack that the filter float[0] accepts.
class DealtDamagePassiveConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// A target has dodged an attack that the filter float[0] accepts.
class DodgeSuccessConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// A target opens the current round.
class FirstPassiveConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// A target that has not acted in this round has been struck by an attack that the filter float[0] accepts.
class GetDamageBeforeActionConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// A target has been struck by an attack that the filter float[0] accepts.
class GetDamageConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// Counts the attacks that struck each target and that the filter float[1] accepts, on the target's own counter,
/// until the count reaches float[0]. The counter is never cleared within a battle, so each evaluation counts every
/// record again on top.
class GetXDamageConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// The first target holds the status float[0].
class HasStatusPassiveConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// The first target's health in percent compares with float[0].
class HPPassiveConditionSO : public BasePassiveConditionSO {
public:
    SkillFormulas::HPEquation hpEquation = SkillFormulas::HPEquation::Greater;

    void Describe(Fields& f) override;
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// A target closes the current round.
class LastPassiveConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// The creature type filter float[0] accepts a target.
class TypeConditionSO : public BasePassiveConditionSO {
public:
    bool IsQualifyCondition(MonsterSpan targets, const SkillVariable& variables) override;
};

/// Whether `record` is an attack record that `filter` accepts: the kind of record the record conditions look for.
bool IsFilteredAttack(const BaseAffection& record, BaseDamageSO& filter);

}  // namespace vx
