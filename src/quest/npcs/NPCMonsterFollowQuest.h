#pragma once

#include "quest/npcs/QuestMonster.h"
#include "world/npc/NpcMonsterFollow.h"

namespace vx {

/// A wild creature of a step that chases the player. Not yet fought it notices the player from afar and chases;
/// fought, only close by and without the chase.
class NPCMonsterFollowQuest : public QuestMonster<NpcMonsterFollow> {
public:
    void SetCanInteract(bool val) override;

protected:
    int& NavigateIndex() override { return _navigateID; }
    std::function<void(int)>& OnChangedNavigate() override { return _onChangedNavigate; }

private:
    int _navigateID = -1;
    std::function<void(int)> _onChangedNavigate;
};

}  // namespace vx
