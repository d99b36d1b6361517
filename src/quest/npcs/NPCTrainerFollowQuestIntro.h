#pragma once

#include "quest/npcs/NPCTrainerFollowQuest.h"
#include "quest/npcs/StarterOpponents.h"

namespace vx {

/// The rival of the first fight, who brings one creature chosen by the player's starter.
class NPCTrainerFollowQuestIntro : public StarterOpponent<NPCTrainerFollowQuest> {
public:
    void InitQuest() override;
};

}  // namespace vx
