#pragma once

#include "quest/npcs/QuestTrainer.h"
#include "world/npc/NpcTrainerFollow.h"

namespace vx {

/// A trainer of a step who walks up to the player who enters its area.
class NPCTrainerFollowQuest : public QuestTrainer<NpcTrainerFollow> {
public:
    void Validate() const override;

protected:
    int& NavigateIndex() override { return _navigateInWorldID; }
    std::function<void(int)>& OnChangedNavigate() override { return _onChangedNavigate; }

private:
    int _navigateInWorldID = -1;
    std::function<void(int)> _onChangedNavigate;
};

}  // namespace vx
