#pragma once

#include "battle/skills/MonsterPassiveSkill.h"

namespace vx {

/// When an active skill's function acts.
class ActiveSkillCondition : public SkillCondition {
public:
    Asset<BasePassiveConditionSO> basePassiveCondition;

    void Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide,
              std::function<void()> onListenerAffection);
    void OnActiveConditionAfftectionListener(const MonsterPassiveAction& action);

private:
    std::function<void()> _onListenerAffection;
};

/// What an active skill does.
class ActiveSkillFunction : public SkillFunction {
public:
    Asset<BasePassiveSkillFunctionSO> basePassiveSkillFunction;

    /// Fires and runs the action at once, whatever its phase.
    void ActiveSkillAction();
};

/// One of a creature's two active skills, bound to its two sides before each use.
class MonsterActiveSkill {
public:
    ActiveSkillCondition activeSkillCondition;
    ActiveSkillFunction activeSkillFunction;

    /// Binds the definition in slot `index` of the owner's active skills.
    void Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide, int index);
};

}  // namespace vx
