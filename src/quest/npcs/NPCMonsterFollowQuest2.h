#pragma once

#include "quest/npcs/NPCMonsterFollowQuest.h"
#include "quest/npcs/StarterOpponents.h"

namespace vx {

/// The first creature a step sends after the player, of a kind chosen by the player's starter.
class NPCMonsterFollowQuest2 : public StarterOpponent<NPCMonsterFollowQuest> {
public:
    /// The body it makes already shows the chosen creature.
    void InitQuest() override;
};

}  // namespace vx
