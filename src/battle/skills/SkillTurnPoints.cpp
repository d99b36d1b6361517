#include "battle/skills/SkillTurnPoints.h"

#include <algorithm>

#include "battle/creature/MonsterController.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/Statuses.h"

namespace vx::SkillTurnPoints {

namespace {

template <class Status>
bool Is(const MonsterStatus& status) {
    return dynamic_cast<const Status*>(status.baseStatusSO.Get()) != nullptr;
}

void Evaluate(MonsterController& monster, bool isPreAction) {
    monster.InitPassiveSkill();
    monster.monsterPassiveSkill.passiveSkillCondition.OnPassiveConditionAfftectionListener(
        *monster.monsterPassiveSkill.passiveSkillFunction.passiveAction, isPreAction);
}

}  // namespace

void MoveFirstAndLast(std::vector<Ref<MonsterController>>& order) {
    // Place by place, and each holder's statuses by index. Both are read again at every step: a move changes who
    // stands at a place, so a later holder of a go-first status ends ahead of an earlier one.
    for (std::size_t place = 0; place < order.size(); ++place) {
        for (std::size_t index = 0; order[place] && index < order[place]->listMonsterStatus.size(); ++index) {
            const MonsterStatus& status = *order[place]->listMonsterStatus[index];
            const bool first = Is<FirstStatusSO>(status);
            if (!first && !Is<LastStatusSO>(status)) continue;
            Ref<MonsterController> moving = order[place];
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(place));
            order.insert(first ? order.begin() : order.end(), std::move(moving));
        }
    }
}

void PreActionPhase(MonsterController& monster) {
    monster.isActioned = true;
    Evaluate(monster, true);
}

void PostActionPhase(MonsterController& monster) {
    Evaluate(monster, false);
}

}  // namespace vx::SkillTurnPoints
