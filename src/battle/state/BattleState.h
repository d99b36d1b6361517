#pragma once

#include <optional>

#include "core/data/EnemyDataConfig.h"
#include "engine/scene/Ref.h"
#include "map/format/MapLayoutDataConfig.h"
#include "world/scene/GameplaySceneManager.h"
#include "world/scene/IState.h"

namespace vx {

class ArenaBattleController;
class NpcController;

/// The player is fighting.
// TODO(battle): the arena, the teams and the turns. Until they exist a battle is decided as soon as it begins, so
// that what leads up to it and what follows can be played.
class BattleState : public IState {
public:
    /// The arena.
    Ref<ArenaBattleController> battleController;
    BattleMode mode = BattleMode::Trainer;
    /// The opponent; none for a battle without data.
    std::optional<EnemyDataConfig> enemyDatas;
    /// The NPC that engaged, which has its say once the battle is over.
    Ref<NpcController> npc;
    bool canRun = true;
    /// Balls thrown in this battle.
    int ballCount = 0;
    IndoorMusicType indoorMusicType = IndoorMusicType::Default;
    /// How the undecided battle ends, from the player's side.
    bool playerWins = true;

    /// Remembers the opponent for the next battle.
    void PreLoadData(NpcController* opponent, BattleMode battleMode, const EnemyDataConfig& data, bool canRunAway);

    void OnBegin() override;
    void OnEnd() override;
    /// The beaten wild creature may now be caught.
    void CatchMode() {}
    void RunAwayInBattle() {}

private:
    bool _isFinished = false;
};

}  // namespace vx
