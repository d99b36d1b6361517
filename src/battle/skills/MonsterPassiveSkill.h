#pragma once

#include <memory>
#include <vector>

#include "battle/creature/BaseMonsterAction.h"
#include "core/data/SkillVariable.h"
#include "engine/scene/Ref.h"

namespace vx {

class MonsterController;
using MonsterList = std::vector<Ref<MonsterController>>;

// TODO(skills): targets, evaluation and firing.
/// When a creature's passive skill acts.
class PassiveSkillCondition {
public:
    /// Asks the condition in one phase, unless `action` is not that of a passive skill.
    void OnPassiveConditionAfftectionListener(const MonsterPassiveAction& /*action*/, bool /*isActiveInPreAction*/) {}
};

/// What a creature's passive skill does.
class PassiveSkillFunction {
public:
    /// The action of its last firing; before the first, an empty one.
    std::shared_ptr<MonsterPassiveAction> passiveAction = std::make_shared<MonsterActivePassiveAction>();
};

/// A creature's passive skill, bound to its two sides before each use.
class MonsterPassiveSkill {
public:
    PassiveSkillCondition passiveSkillCondition;
    PassiveSkillFunction passiveSkillFunction;

    void Init(MonsterController& /*owner*/, const MonsterList& /*ownSide*/, const MonsterList& /*otherSide*/) {}
};

}  // namespace vx
