/*
 * Stages an attack, or runs a passive function, by handing the stored records to the asset that
 * performs it; without an asset the action does nothing.
 */
#include "battle/creature/BaseMonsterAction.h"

#include "battle/creature/BaseAffection.h"
#include "battle/skills/BaseAttackPerformSO.h"
#include "battle/skills/BasePassiveSkillFunctionSO.h"

namespace vx {

// The attacker is kept as a plain pointer, so it has to outlive the action.
MonsterAttackAction::MonsterAttackAction(MonsterController& attacker, std::shared_ptr<AttackAffection> affection,
                                         Asset<BaseAttackPerformSO> perform)
    : attackAffection(std::move(affection)), attackPerformSO(std::move(perform)), _attacker(&attacker) {
    // Set in the body because a base class's member cannot appear in this initialiser list.
    activeActionType = ActiveActionType::Attack;
}

void MonsterAttackAction::DoAction() {
    if (attackPerformSO) attackPerformSO->OnPerformAttack(*_attacker, *attackAffection);
}

void MonsterAttackAction::DoAfterAction() {
    if (attackPerformSO) attackPerformSO->OnAfterAttack(*_attacker, *attackAffection);
}

void MonsterActivePassiveAction::DoAction() {
    if (passiveSkillFunctionSO) passiveSkillFunctionSO->ActivePassiveSkillFunction(skillAffections);
}

}  // namespace vx
