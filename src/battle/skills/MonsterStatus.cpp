/*
 * Applies a status to its holder at once, then counts it down on the ticks that match its
 * activeTime until it is removed. Init must run before OnTurn, which calls the status asset
 * without checking it.
 */
#include "battle/skills/MonsterStatus.h"

#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseStatusSO.h"
#include "core/data/DataConfigManager.h"

namespace vx {

void MonsterStatus::Init(MonsterController& owner, MonsterController& source, Asset<BaseStatusSO> status,
                         float statusValue, int turns, bool isPreAction, int time) {
    monsterSource = &source;
    baseStatusSO = std::move(status);
    value = statusValue;
    turnLeft = turns;
    isActiveInPreAction = isPreAction;
    activeTime = time;
    // Taken now: the source may leave the battle before the status ends.
    const std::vector<int>& passives = DataConfigManager::Instance()->GetMonsterDataConfig(source.id).passives;
    // -1 stands for a source that has no passive.
    _skillID = passives.empty() ? -1 : passives[0];
    baseStatusSO->OnApplyStatus(owner, value, static_cast<float>(turnLeft), _skillID);
}

bool MonsterStatus::OnTurn(MonsterController& owner, bool /*isActiveInPreAction*/, int time) {
    if (time != activeTime) return false;
    // Expiry is tested before the countdown: with turnLeft 2 the status acts on two matching ticks
    // and is removed on the third.
    if (turnLeft < 1) {
        baseStatusSO->OnRemoveStatus(owner, _skillID);
        owner.OnStatusExpire(*this);
        return true;
    }
    baseStatusSO->ActiveStatus(owner, value, _skillID);
    --turnLeft;
    return false;
}

int MonsterStatus::SkillID() const {
    return _skillID;
}

}  // namespace vx
