/*
 * Runs both halves of a skill: a condition that watches chosen creatures and a function that
 * builds and runs an action. Init fills in the variables, binds the two sides and connects the
 * halves by a callback. The condition's targets are picked once, at binding, while the function
 * picks its own anew at each firing. The side lists are kept by address, so they must outlive the
 * binding.
 */
#include "battle/skills/MonsterPassiveSkill.h"

#include "battle/creature/MonsterController.h"
#include "battle/skills/BasePassiveSkillFunctionSO.h"
#include "battle/skills/NewSkillDataSO.h"
#include "core/data/Lookup.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"

namespace vx {

namespace {

int TargetId(const SkillVariable& variables) {
    // Index 0 of the whole numbers is the selector's id, for conditions and functions alike.
    return Lookup(variables.intVariables, 0, "target selector of a skill");
}

// No selection and an empty selection stay distinct: none stops the skill, while an empty list
// still lets a function make its action.
std::optional<std::vector<Ref<MonsterController>>> Keep(const std::optional<MonsterArray>& picked) {
    if (!picked) return std::nullopt;
    return std::vector<Ref<MonsterController>>(picked->begin(), picked->end());
}

// Skips references that no longer hold a creature. It does not look at stillAlive, so a fainted
// creature can remain, and Evaluate tests for that itself.
MonsterArray Living(const std::vector<Ref<MonsterController>>& targets) {
    MonsterArray present;
    for (const Ref<MonsterController>& target : targets) {
        if (target) present.push_back(target.Get());
    }
    return present;
}

}  // namespace

MonsterArray ToMonsterArray(const MonsterList* side) {
    return side ? Living(*side) : MonsterArray{};
}

void SkillCondition::Bind(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide) {
    _listUserMonster = &ownSide;
    _listOpponentMonster = &otherSide;
    const MonsterArray own = ToMonsterArray(_listUserMonster);
    const MonsterArray other = ToMonsterArray(_listOpponentMonster);
    // Needs skillVariable to be set already, as the selector's id comes from it.
    targets = Keep(NewSkillDataSO::Get().GetTarget(TargetId(skillVariable)).GetTargetsForCondition(owner, own, other));
}

void SkillCondition::Evaluate(BasePassiveConditionSO& condition, const MonsterPassiveAction& action,
                              const std::function<void()>& fire) const {
    if (action.passiveActionType != PassiveActionType::ActivePassiveSkill || !targets) return;
    const MonsterArray all = Living(*targets);
    for (const MonsterController* target : all) {
        // With three targets of which one has fainted, the condition is asked twice, over all
        // three both times, and can fire twice.
        if (target->stillAlive && condition.IsQualifyCondition(all, skillVariable)) fire();
    }
}

void SkillFunction::Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide) {
    _owner = &owner;
    _listUserMonster = &ownSide;
    _listOpponentMonster = &otherSide;
}

std::shared_ptr<MonsterActivePassiveAction> SkillFunction::MakeAction(
    const Asset<BasePassiveSkillFunctionSO>& function) {
    MonsterController* owner = _owner.Get();
    if (!owner || !function) return nullptr;
    const MonsterArray own = ToMonsterArray(_listUserMonster);
    const MonsterArray other = ToMonsterArray(_listOpponentMonster);
    targets = Keep(NewSkillDataSO::Get().GetTarget(TargetId(skillVariable)).GetTargetsForFunction(*owner, own, other));
    if (!targets) return nullptr;
    auto action = std::make_shared<MonsterActivePassiveAction>();
    action->turnLeftToActive = function->GetTurnActiveLeft(skillVariable);
    action->skillAffections = function->GetSkillAffections(*owner, Living(*targets), skillVariable);
    action->passiveSkillFunctionSO = function;
    // Kept before the caller decides whether to run it, so a firing in the other phase still
    // replaces the last action.
    passiveAction = action;
    return action;
}

void PassiveSkillCondition::Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide,
                                 std::function<void(bool)> onListenerAffection) {
    _onListenerAffection = std::move(onListenerAffection);
    Bind(owner, ownSide, otherSide);
}

void PassiveSkillCondition::OnPassiveConditionAfftectionListener(const MonsterPassiveAction& action,
                                                                 bool isActiveInPreAction) {
    if (!basePassiveCondition) return;
    Evaluate(*basePassiveCondition, action, [&] {
        if (_onListenerAffection) _onListenerAffection(isActiveInPreAction);
    });
}

void PassiveSkillFunction::QueuePassiveSkillAction(bool isActiveInPreAction) {
    const std::shared_ptr<MonsterActivePassiveAction> action = MakeAction(basePassiveSkillFunction);
    // A non-null action means that the function is set, so it can be read here.
    if (action && basePassiveSkillFunction->IsActiveInPreActionPhase(skillVariable) == isActiveInPreAction)
        action->DoAction();
}

void MonsterPassiveSkill::Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide) {
    const UserMonsterPassiveSkillDataRuntime* passive = owner.userMonsterPassiveSkill.Get();
    // Without a passive the earlier binding stays as it was.
    if (!passive) return;
    const NewSkillDataSO& skills = NewSkillDataSO::Get();
    passiveSkillCondition.skillVariable = passive->conditionSkillVariable;
    passiveSkillCondition.basePassiveCondition =
        Lookup(skills.dictionaryConditionSO, passive->conditionID, "condition");
    passiveSkillFunction.skillVariable = passive->functionSkillVariable;
    passiveSkillFunction.basePassiveSkillFunction =
        Lookup(skills.dictionaryFunctionSO, passive->functionID, "function");
    passiveSkillFunction.Init(owner, ownSide, otherSide);
    // The callback holds this object's address, so the skill must stay in place while the callback
    // can run.
    passiveSkillCondition.Init(owner, ownSide, otherSide, [this](bool isActiveInPreAction) {
        passiveSkillFunction.QueuePassiveSkillAction(isActiveInPreAction);
    });
}

}  // namespace vx
