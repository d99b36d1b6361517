#pragma once

#include "battle/skills/BasePassiveSkillFunctionSO.h"
#include "engine/assets/Asset.h"

namespace vx {

/// One active skill: a condition and the function that it fires, each with its parameters. Index 5 of the function's
/// whole numbers is the skill's power in percent of the base attack.
class UserMonsterActiveSkillDataRuntime : public DataAsset {
public:
    static constexpr int POWER_INDEX = 5;

    Asset<BasePassiveConditionSO> conditionSO;
    Asset<BasePassiveSkillFunctionSO> functionSO;
    SkillVariable conditionSkillVariable;
    SkillVariable functionSkillVariable;

    void Describe(Fields& f) override;

    /// In percent; 100 when the parameters lack it.
    float PowerPercent() const;
};

}  // namespace vx
