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
class BattleState : public IState {
public:
    // TODO(battle): entering and leaving the arena.
    /// The arena.
    Ref<ArenaBattleController> battleController;
    // TODO(battle): set from the NPC that starts the battle.
    BattleMode mode = BattleMode::Trainer;
    /// The opponent; none for a battle without data.
    std::optional<EnemyDataConfig> enemyDatas;
    Ref<NpcController> npc;
    bool canRun = true;
    /// Balls thrown in this battle.
    int ballCount = 0;
    IndoorMusicType indoorMusicType = IndoorMusicType::Default;

    /// The beaten wild creature may now be caught.
    void CatchMode() {}
    void RunAwayInBattle() {}
};

}  // namespace vx
