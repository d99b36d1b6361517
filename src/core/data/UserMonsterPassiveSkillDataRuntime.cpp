/*
 * Describes a passive skill to Fields: its condition, its function, its texts and its looks. The
 * condition and the function each have an id and a SkillVariable of their own, so their parameters
 * stay apart.
 */
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(UserMonsterPassiveSkillDataRuntime);

void UserMonsterPassiveSkillDataRuntime::Describe(Fields& f) {
    f.Add("conditionID", conditionID);
    f.Add("functionID", functionID);
    f.Add("nameKey", nameKey);
    f.Add("desKey", desKey);
    f.Add("skillDesKey", skillDesKey);
    f.Add("mainIcon", mainIcon);
    f.Add("subIcon", subIcon);
    f.Add("effect", effect);
    f.Add("conditionSkillVariable", conditionSkillVariable);
    f.Add("functionSkillVariable", functionSkillVariable);
}

}  // namespace vx
