/*
 * Describes an active skill's condition, function and parameters as fields, and reads the skill's
 * power out of the function's parameters.
 */
#include "battle/skills/UserMonsterActiveSkillDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(UserMonsterActiveSkillDataRuntime);

void UserMonsterActiveSkillDataRuntime::Describe(Fields& f) {
    f.Add("conditionSO", conditionSO);
    f.Add("functionSO", functionSO);
    f.Add("conditionSkillVariable", conditionSkillVariable);
    f.Add("functionSkillVariable", functionSkillVariable);
}

float UserMonsterActiveSkillDataRuntime::PowerPercent() const {
    const std::vector<int>& ints = functionSkillVariable.intVariables;
    // Six whole numbers are needed: {0, 0, 0, 0, 0, 150} gives 150, while a list of five gives
    // 100.
    return ints.size() > POWER_INDEX ? static_cast<float>(ints[POWER_INDEX]) : 100.0f;
}

}  // namespace vx
