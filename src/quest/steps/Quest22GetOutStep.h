#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The escape: the player stands still for a few lines, and then the step ends wherever it stands. Bind a trigger at
/// the way out to OnGetOut.
class Quest22GetOutStep : public StoryQuestStep {
public:
    std::vector<TextKey> dialogueAfterEspace;

    void Describe(Fields& f) override;

    void OnGetOut();
};

}  // namespace vx
