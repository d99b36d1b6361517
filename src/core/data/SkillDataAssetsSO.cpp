/*
 * Describes the active skills and picks a skill's icon by element. Validate demands one icon and
 * one effect for each element, which lets GetSkillIcon use a species' element as a position in the
 * list.
 */
#include "core/data/SkillDataAssetsSO.h"

#include "core/data/DataConfigManager.h"
#include "core/data/Lookup.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(SkillDataSO);
VX_REGISTER(SkillDataAssetsSO);

void SkillDataSO::Config::Describe(Fields& f) {
    f.Add("cond1", cond1);
    f.Add("true1", true1);
    f.Add("cond2", cond2);
    f.Add("true2", true2);
    f.Add("false2", false2);
}

void SkillDataSO::Describe(Fields& f) {
    f.Require("skillID", skillID);
    f.Add("skillIcon", skillIcon);
    f.Add("config", config);
    f.Add("skills", skills);
}

void SkillDataSO::Validate() const {
    ExpectCount(skillIcon, ELEMENT_COUNT, "skillIcon");
    ExpectCount(skills, ELEMENT_COUNT, "skills");
}

const Asset<Sprite>& SkillDataSO::GetSkillIcon(int monsterId) const {
    // Lookup checks the index, so a type outside the list throws instead of reading past its end.
    return Lookup(skillIcon, DataConfigManager::Instance()->GetMonsterType(monsterId), "skill icon");
}

void SkillDataAssetsSO::Describe(Fields& f) {
    f.Add("listSkillDataSO", listSkillDataSO);
}

}  // namespace vx
