#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

// TODO(state): the arena, its trainers and the fade in and out of a battle.
/// The overworld's side of a battle: the arena and its bodies. The battle layer has its own BattleController.
class ArenaBattleController : public Component {
public:
    static constexpr int FIRST_LEGEND = 22;
    static constexpr int LAST_LEGEND = 24;

    /// Raised when the player runs away. What is shown during a battle listens while it is shown.
    Callbacks<> BattleRunAwayCallback;

    /// What the reward tables are read at: the shown levels of the enemy's roster, added up.
    float GetBattlePoint() const;
    /// The enemy's roster holds a legendary species.
    bool IsLegentMonsterBattle() const;
    // TODO(battle): the player's roster of this arena.
    std::string GetPlayerMonsterIdStr() const { return {}; }
};

}  // namespace vx
