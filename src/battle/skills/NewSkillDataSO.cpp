#include "battle/skills/NewSkillDataSO.h"

#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(NewSkillDataSO);

void NewSkillDataSO::Describe(Fields& f) {
    f.Add("dictionaryPassiveSkill", dictionaryPassiveSkill);
}

}  // namespace vx
