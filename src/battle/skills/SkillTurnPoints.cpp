/*
 * Connects the turn engine to statuses and passives. It reads the statuses that creatures hold to
 * reorder a round, and evaluates a creature's passive with a flag that tells whether its action is
 * still to come.
 */
#include "battle/skills/SkillTurnPoints.h"

#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/turns/TurnOrder.h"

namespace vx::SkillTurnPoints {

namespace {

void Evaluate(MonsterController& monster, bool isPreAction) {
    // The passive is set up first because the next statement dereferences its action.
    monster.InitPassiveSkill();
    monster.monsterPassiveSkill.passiveSkillCondition.OnPassiveConditionAfftectionListener(
        *monster.monsterPassiveSkill.passiveSkillFunction.passiveAction, isPreAction);
}

}  // namespace

void MoveFirstAndLast(std::vector<Ref<MonsterController>>& order) {
    TurnOrder::ApplyMovers(
        order,
        [](const Ref<MonsterController>& each) { return each ? static_cast<int>(each->listMonsterStatus.size()) : 0; },
        [](const Ref<MonsterController>& each, int index) {
            const Asset<BaseStatusSO>& status = each->listMonsterStatus[index]->baseStatusSO;
            return status ? status->TurnMover() : TurnOrder::Mover::None;
        });
}

void PreActionPhase(MonsterController& monster) {
    // Set before the passive runs, so whatever the passive sets off already finds the creature
    // marked.
    monster.isActioned = true;
    Evaluate(monster, true);
}

void PostActionPhase(MonsterController& monster) {
    Evaluate(monster, false);
}

}  // namespace vx::SkillTurnPoints
