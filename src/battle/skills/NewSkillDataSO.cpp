#include "battle/skills/NewSkillDataSO.h"

#include "battle/skills/BaseAttackPerformSO.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/UserMonsterActiveSkillDataRuntime.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(NewSkillDataSO);

void NewSkillDataSO::Describe(Fields& f) {
    f.Add("dictionaryEffectSO", dictionaryEffectSO);
    f.Add("dictionaryAttackPerformSO", dictionaryAttackPerformSO);
    f.Add("dictionaryActiveSkill", dictionaryActiveSkill);
    f.Add("dictionaryPassiveSkill", dictionaryPassiveSkill);
}

}  // namespace vx
