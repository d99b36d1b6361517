#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The computer that changes one card for another while the player stands still, and then a talk. Bind the
/// computer's trigger to OnInteractingComputer.
class Quest20UpgradeCardStep : public StoryQuestStep {
public:
    std::vector<TextKey> dialogueAfterUpgrades;
    int removeItemID = 0;
    int getItemID = 0;

    void Describe(Fields& f) override;

    void OnInteractingComputer();
    void OnCompleteTalk();
};

}  // namespace vx
