#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"

namespace vx {

class BaseStatusSO;
class MonsterController;

/// One status on one creature, with the turns it still has to run.
class MonsterStatus {
public:
    int turnLeft = 0;
    Asset<BaseStatusSO> baseStatusSO;
    float value = 0;
    Ref<MonsterController> monsterSource;
    /// Kept, though no tick consults it.
    bool isActiveInPreAction = false;
    /// The tick at which it acts: 1 at its holder's turn start, 0 after an action.
    int activeTime = 0;

    /// Fills the record and applies the status to `owner` at once.
    void Init(MonsterController& owner, MonsterController& source, Asset<BaseStatusSO> status, float statusValue,
              int turns, bool isPreAction, int time);
    /// One tick at `activeTime`. True when the status has expired and left its holder's list.
    bool OnTurn(MonsterController& owner, bool isActiveInPreAction, int activeTime);
    /// The passive entry whose icon, effect and message stand for this status: its source's passive.
    int SkillID() const;

private:
    int _skillID = -1;
};

}  // namespace vx
