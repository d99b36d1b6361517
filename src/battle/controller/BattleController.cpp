#include "battle/controller/BattleController.h"

#include "battle/creature/MonsterController.h"
#include "battle/turns/EnemyAI.h"
#include "engine/fields/Fields.h"

namespace vx::ZKR {

VX_REGISTER(BattleController);

void BattleController::Describe(Fields& f) {
    f.Add("enemyAI", enemyAI);
}

}  // namespace vx::ZKR
