#include "battle/state/ArenaBattleController.h"

#include <algorithm>

#include "battle/state/BattleState.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

const std::vector<EnemyDataConfig::Monster>& EnemyRoster() {
    static const std::vector<EnemyDataConfig::Monster> none;
    const auto& enemy = GameplaySceneManager::Instance()->battleState->enemyDatas;
    return enemy ? enemy->monsters : none;
}

}  // namespace

VX_REGISTER(ArenaBattleController);

float ArenaBattleController::GetBattlePoint() const {
    float point = 0;
    for (const EnemyDataConfig::Monster& creature : EnemyRoster())
        point += static_cast<float>(creature.monster_level + 1);
    return point;
}

bool ArenaBattleController::IsLegentMonsterBattle() const {
    return std::ranges::any_of(EnemyRoster(), [](const EnemyDataConfig::Monster& creature) {
        return creature.monster_id >= FIRST_LEGEND && creature.monster_id <= LAST_LEGEND;
    });
}

}  // namespace vx
