#pragma once

#include "engine/assets/Asset.h"

namespace vx {

class BaseStatusSO;
class MonsterController;

/// A status on its own, without a holder's record: each step goes straight to the status.
class SkillStatus {
public:
    Asset<BaseStatusSO> baseStatusSO;

    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) const;
    void TriggerStatus(MonsterController& owner, float value, int skillID) const;
    void OnRemoveStatus(MonsterController& owner, int skillID) const;
};

}  // namespace vx
