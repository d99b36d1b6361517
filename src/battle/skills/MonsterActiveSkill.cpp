/*
 * Ties an active skill's condition to its function. Init copies the definition from the owner's
 * slot into both halves and gives the condition a callback; later, each yes of the condition runs
 * the function at once through it.
 */
#include "battle/skills/MonsterActiveSkill.h"

#include "battle/creature/MonsterController.h"
#include "battle/skills/BasePassiveSkillFunctionSO.h"
#include "battle/skills/UserMonsterActiveSkillDataRuntime.h"

namespace vx {

void ActiveSkillCondition::Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide,
                                std::function<void()> onListenerAffection) {
    _onListenerAffection = std::move(onListenerAffection);
    Bind(owner, ownSide, otherSide);
}

void ActiveSkillCondition::OnActiveConditionAfftectionListener(const MonsterPassiveAction& action) {
    if (!basePassiveCondition) return;
    Evaluate(*basePassiveCondition, action, [&] {
        if (_onListenerAffection) _onListenerAffection();
    });
}

void ActiveSkillFunction::ActiveSkillAction() {
    if (const std::shared_ptr<MonsterActivePassiveAction> action = MakeAction(basePassiveSkillFunction))
        action->DoAction();
}

void MonsterActiveSkill::Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide,
                              int index) {
    const UserMonsterActiveSkillDataRuntime* skill = owner.userMonsterActiveSkill.at(index).Get();
    // An empty slot leaves whatever an earlier Init bound in place.
    if (!skill) return;
    // The variables go in before the two Init calls, because the condition's binding reads its
    // target selector from them.
    activeSkillCondition.skillVariable = skill->conditionSkillVariable;
    activeSkillCondition.basePassiveCondition = skill->conditionSO;
    activeSkillFunction.skillVariable = skill->functionSkillVariable;
    activeSkillFunction.basePassiveSkillFunction = skill->functionSO;
    activeSkillFunction.Init(owner, ownSide, otherSide);
    // The callback holds this object's address, so the skill must not move while the callback can
    // run.
    activeSkillCondition.Init(owner, ownSide, otherSide, [this] { activeSkillFunction.ActiveSkillAction(); });
}

}  // namespace vx
