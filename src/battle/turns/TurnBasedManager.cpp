#include "battle/turns/TurnBasedManager.h"

#include "battle/creature/MonsterController.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"

namespace vx::BattleNS {

VX_REGISTER(TurnBasedManager);

void TurnBasedManager::DestroyMonster(MonsterController& monster) {
    Pool::Despawn(monster.GetObject());
}

}  // namespace vx::BattleNS
