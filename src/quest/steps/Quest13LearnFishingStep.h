#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The angler's rod: won back from the creature that took it, lent for a while, and then found in the bag. Bind the
/// creature's `onLoseFight` to OnCompleteFight and the rod stage's start to OnShowTutRod.
class Quest13LearnFishingStep : public StoryQuestStep {
public:
    static constexpr int ROD_EQUIPMENT = 0;
    static constexpr int ROD_HOURS = 420;

    void Describe(Fields& f) override;

    void OnCompleteFight();
    void OnShowTutRod();
    void OnOpenBagScreen();
    void OnClickFighingRod();
    void OnCloseBagScreen();
};

}  // namespace vx
