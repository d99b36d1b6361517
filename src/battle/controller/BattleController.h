#pragma once

#include <vector>

#include "battle/controller/MonsterConfig.h"
#include "engine/scene/Component.h"

namespace vx {

class EnemyAI;
class MonsterController;
using MonsterList = std::vector<Ref<MonsterController>>;

}  // namespace vx

namespace vx::ZKR {

class MonsterCardPickup;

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
    // TODO(battle): the rosters, the first picks and the sending of creatures behind these.
    /// The picked creatures not yet sent; the enemy's roster; the enemy's creatures still waiting.
    std::vector<MonsterConfig> playerIds;
    std::vector<MonsterConfig> enemyIds;
    std::vector<MonsterConfig> enemyIds2;
    /// The creatures that the player still has to send.
    int availableMonster = 1;

    void Describe(Fields& f) override;

    void InitMonster() {}
    /// Sends the creature, or queues it as a swap. False when it is not in the reserve.
    bool TryNextPlayerMonster(int /*uniqueID*/) { return false; }
    void LoadPlayerData(const std::vector<Ref<MonsterCardPickup>>& /*cards*/) {}
    void LoadEnemyData(const std::vector<Ref<MonsterCardPickup>>& /*cards*/) {}
    void StartGameHandle() {}
};

}  // namespace vx::ZKR
