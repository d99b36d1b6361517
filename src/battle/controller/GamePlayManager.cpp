#include "battle/controller/GamePlayManager.h"

#include "battle/controller/BattleController.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BattleSpecialSkill.h"
#include "engine/fields/Fields.h"

namespace vx::ZKR {

VX_REGISTER(GamePlayManager);

void GamePlayManager::Describe(Fields& f) {
    f.Add("battleController", battleController);
}

bool GamePlayManager::isOpponent(const MonsterController& checker) const {
    if (!battleController) return false;
    const MonsterList& enemies = battleController->allSelectedEnemyMonster;
    return std::ranges::any_of(enemies, [&](const Ref<MonsterController>& each) { return each.Get() == &checker; });
}

void GamePlayManager::UpdateLastAttack(const MonsterController& checker, float atk) const {
    if (!battleController) return;
    const Ref<MonsterController>& other = battleController->currentMonsterPlayer.Get() == &checker
                                              ? battleController->currentMonsterEnemy
                                              : battleController->currentMonsterPlayer;
    if (other) other->SetLastAttack(atk);
}

}  // namespace vx::ZKR
