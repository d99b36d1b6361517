#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class EnemyAI;
class MonsterController;
using MonsterList = std::vector<Ref<MonsterController>>;

}  // namespace vx

namespace vx::ZKR {

// TODO(controller): the reserves, throws, swaps and the end of a battle.
/// Owns the two sides of one battle: who waits in reserve and who stands on the field.
class BattleController : public Component {
public:
    enum class BattleType { Single, Double, Triple };

    BattleType battleType = BattleType::Single;
    Ref<EnemyAI> enemyAI;
    /// The damage factor of the attack in progress. 3 also makes it critical and undodgeable.
    float bonusDamage = 1;
    /// Creatures loaded while this is on may use both skills for nothing once.
    bool useSkillFree = false;
    MonsterList allSelectedPlayerMonster;
    MonsterList allSelectedEnemyMonster;
    Ref<MonsterController> currentMonsterPlayer;
    Ref<MonsterController> currentMonsterEnemy;

    void Describe(Fields& f) override;
};

}  // namespace vx::ZKR
