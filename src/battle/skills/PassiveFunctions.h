#pragma once

#include "battle/skills/BasePassiveSkillFunctionSO.h"
#include "battle/skills/BaseSkillTargetSO.h"

/// The functions of skills. Each makes one record per function target, with the skill's owner as its source, and acts
/// on those records. int[1] is the action's turns and int[2] its phase: 0 before the owner's action, else after it.
namespace vx {

using SkillAffections = std::span<const std::shared_ptr<SkillAffection>>;
using SkillAffectionList = std::vector<std::shared_ptr<SkillAffection>>;

/// The phase answers that every function shares, and the damage record that most of them make.
class PassiveSkillFunctionSO : public BasePassiveSkillFunctionSO {
public:
    SkillAffectionList GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                          const SkillVariable& variables) override;
    int GetTurnActiveLeft(const SkillVariable& variables) override;
    bool IsActiveInPreActionPhase(const SkillVariable& variables) override;
};

/// Applies the status int[3] with the value float[0] for int[1] turns, ticking at int[2].
class ApplyStatusPassiveSkillFunction : public PassiveSkillFunctionSO {
public:
    void ActivePassiveSkillFunction(SkillAffections affections) override;
    SkillAffectionList GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                          const SkillVariable& variables) override;
};

/// Hands the owner's passive to each target; the owner keeps its own.
class ExchangePassiveSkillFunctionSO : public PassiveSkillFunctionSO {
public:
    void ActivePassiveSkillFunction(SkillAffections affections) override;
};

/// Swaps the statuses of the owner and each target. Each status leaves its old holder as if it ended, and takes hold
/// of the new one with the turns it has left.
class ExchangeStatusPassiveSkillFunctionSO : public PassiveSkillFunctionSO {
public:
    void ActivePassiveSkillFunction(SkillAffections affections) override;
};

/// Sets each target's health to float[0], or leaves it when lower.
class ModifyHPByXPassiveSkillFunctionSO : public PassiveSkillFunctionSO {
public:
    void ActivePassiveSkillFunction(SkillAffections affections) override;
    SkillAffectionList GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                          const SkillVariable& variables) override;
};

/// Sets each target's health to the owner's, or leaves it when lower.
class ModifyHPPassiveSkillFunctionSO : public PassiveSkillFunctionSO {
public:
    void ActivePassiveSkillFunction(SkillAffections affections) override;
    SkillAffectionList GetSkillAffections(MonsterController& source, MonsterSpan targets,
                                          const SkillVariable& variables) override;
};

/// Strikes each target for the lower of its own and the owner's health.
class ReduceHPPassiveSkillFunctionSO : public PassiveSkillFunctionSO {
public:
    void ActivePassiveSkillFunction(SkillAffections affections) override;
};

/// Ends every status of each target, as if each had run out.
class RemoveStatusPassiveSkillFunctionSO : public PassiveSkillFunctionSO {
public:
    void ActivePassiveSkillFunction(SkillAffections affections) override;
};

/// Gives each target one free use of its active skill `skillID`, 1 or 2.
class UseSkillMorePassiveSkillFunctionSO : public PassiveSkillFunctionSO {
public:
    int skillID = 1;

    void Describe(Fields& f) override;
    void ActivePassiveSkillFunction(SkillAffections affections) override;
};

}  // namespace vx
