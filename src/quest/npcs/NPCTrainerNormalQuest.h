#pragma once

#include "quest/npcs/QuestTrainer.h"
#include "world/npc/NpcTrainerNormal.h"

namespace vx {

/// A trainer of a step who stands on its path and challenges the player who comes close. Its gift lines are its
/// lose-fight lines.
class NPCTrainerNormalQuest : public QuestTrainer<NpcTrainerNormal> {
public:
    void ShowGiftDialogue(Action onComplete) override { InOrder(std::move(onComplete), loseContents); }

protected:
    int& NavigateIndex() override { return _navigateInWorldID; }
    std::function<void(int)>& OnChangedNavigate() override { return _onChangedNavigateInWorld; }

private:
    int _navigateInWorldID = -1;
    std::function<void(int)> _onChangedNavigateInWorld;
};

}  // namespace vx
