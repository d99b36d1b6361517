#include "battle/skills/SkillTurnPoints.h"

#include <algorithm>

#include "battle/creature/MonsterController.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/Statuses.h"

namespace vx::SkillTurnPoints {

namespace {

template <class Status>
bool Holds(const Ref<MonsterController>& monster) {
    return monster && std::ranges::any_of(monster->listMonsterStatus, [](const std::shared_ptr<MonsterStatus>& each) {
               return dynamic_cast<const Status*>(each->baseStatusSO.Get()) != nullptr;
           });
}

void Evaluate(MonsterController& monster, bool isPreAction) {
    monster.InitPassiveSkill();
    monster.monsterPassiveSkill.passiveSkillCondition.OnPassiveConditionAfftectionListener(
        *monster.monsterPassiveSkill.passiveSkillFunction.passiveAction, isPreAction);
}

}  // namespace

void MoveFirstAndLast(std::vector<Ref<MonsterController>>& order) {
    std::ranges::stable_partition(order, Holds<FirstStatusSO>);
    std::stable_partition(order.begin(), order.end(), [](const auto& each) { return !Holds<LastStatusSO>(each); });
}

void PreActionPhase(MonsterController& monster) {
    monster.isActioned = true;
    Evaluate(monster, true);
}

void PostActionPhase(MonsterController& monster) {
    Evaluate(monster, false);
}

}  // namespace vx::SkillTurnPoints
