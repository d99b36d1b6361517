#pragma once

#include "battle/skills/MonsterPassiveSkill.h"

namespace vx {

// TODO(skills): targets, evaluation and firing.
/// When an active skill's function acts.
class ActiveSkillCondition {
public:
    void OnActiveConditionAfftectionListener(const MonsterPassiveAction& /*action*/) {}
};

/// What an active skill does.
class ActiveSkillFunction {
public:
    std::shared_ptr<MonsterPassiveAction> passiveAction = std::make_shared<MonsterActivePassiveAction>();
};

/// One of a creature's two active skills, bound to its two sides before each use.
class MonsterActiveSkill {
public:
    ActiveSkillCondition activeSkillCondition;
    ActiveSkillFunction activeSkillFunction;

    void Init(MonsterController& /*owner*/, const MonsterList& /*ownSide*/, const MonsterList& /*otherSide*/,
              int /*index*/) {}
};

}  // namespace vx
