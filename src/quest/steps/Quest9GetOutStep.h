#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// A hiker who is not one: the talk and the fight are saved as they happen and shown together once he has run off,
/// and the way out ends the step wherever it stands. Bind the trainer's `onRunawayEvent` to OnCompleteRunAway and a
/// trigger outside to OnGetOut.
class Quest9GetOutStep : public StoryQuestStep {
public:
    /// Said once the player is out.
    std::vector<TextKey> dialogueAfterEspace;

    void Describe(Fields& f) override;

    void OnCompleteTalk();
    void OnCompleteFight();
    void OnCompleteRunAway();
    void OnGetOut();
};

}  // namespace vx
