#pragma once

#include "quest/npcs/QuestMonster.h"
#include "world/npc/NpcMonsterNormal.h"

namespace vx {

/// A wild creature that a step puts in the player's way.
class NPCMonsterNormalQuest : public QuestMonster<NpcMonsterNormal> {
protected:
    int& NavigateIndex() override { return _navigateInWorldID; }
    std::function<void(int)>& OnChangedNavigate() override { return _onChangedNavigate; }

private:
    int _navigateInWorldID = -1;
    std::function<void(int)> _onChangedNavigate;
};

}  // namespace vx
