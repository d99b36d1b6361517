#pragma once

#include <string>
#include <vector>

#include "battle/controller/MonsterConfig.h"
#include "engine/scene/Component.h"

namespace vx {

class EnemyController;
class MonsterController;
class PlayerController;

/// The overworld's side of a battle: the arena's island, mirrors of the trainers and creatures that fight now, the
/// clean-up when the battle is left, and two look-ups for the rewards. The battle layer has its own BattleController.
class ArenaBattleController : public Component {
public:
    static constexpr float THROW_SOUND_DELAY = 1;
    static constexpr std::array LEGENDARY_SPECIES{22, 23, 24};

    /// Raised when the player runs away. What is shown during a battle listens while it is shown.
    Callbacks<> BattleRunAwayCallback;
    /// Nothing needed may hang below it: no battle shows it.
    Ref<Object> battleIsland;
    /// Stays as the scene holds it: nothing fills it.
    std::vector<ZKR::MonsterConfig> playerIds;
    Ref<MonsterController> currentMonsterPlayer;
    Ref<MonsterController> currentMonsterEnemy;
    Ref<PlayerController> currentPlayer;
    Ref<EnemyController> currentEnemy;

    void Describe(Fields& f) override;

    void InitEnemyDamageConfig(int aiLevel);
    /// Returns what the battle still holds to the pool and clears the battle layer.
    void EndBattle();
    void RunAwayInBattle();
    /// The player throws a capture ball of that skin at the enemy creature; `callback` learns whether it caught.
    void ThrowCatchBall(bool canCatch, std::function<void(bool)> callback, int skinId);
    /// The sum of the shown levels of the enemy's roster.
    float GetBattlePoint() const;
    bool IsLegentMonsterBattle() const;
    std::string GetPlayerMonsterIdStr() const;

private:
    void OnCreate() override;
};

}  // namespace vx
