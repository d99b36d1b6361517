/*
 * Forwards the applying, ticking and removing of a status to the asset in baseStatusSO, with the
 * arguments unchanged. The asset must be set before any call, since nothing here checks it.
 */
#include "battle/skills/SkillStatus.h"

#include "battle/skills/BaseStatusSO.h"

namespace vx {

void SkillStatus::OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) const {
    baseStatusSO->OnApplyStatus(owner, value, turnLeft, skillID);
}

void SkillStatus::TriggerStatus(MonsterController& owner, float value, int skillID) const {
    baseStatusSO->ActiveStatus(owner, value, skillID);
}

void SkillStatus::OnRemoveStatus(MonsterController& owner, int skillID) const {
    baseStatusSO->OnRemoveStatus(owner, skillID);
}

}  // namespace vx
