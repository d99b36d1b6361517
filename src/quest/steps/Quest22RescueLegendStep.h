#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The cage: a talk with the player held still, then the control panel. Bind the cage's trigger to StartPlayDialogue
/// and the panel's to OnInteractControlPanel.
class Quest22RescueLegendStep : public StoryQuestStep {
public:
    std::vector<TextKey> talkDialogues;

    void Describe(Fields& f) override;

    void StartPlayDialogue();
    void OnInteractControlPanel();
};

}  // namespace vx
