#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// A few lines, then the orb and what comes with it. Bind the orb stage's start to OnStartQuestCustom.
class Quest2CollectOrbStep : public StoryQuestStep {
public:
    static constexpr int ORB_ITEM = 13;
    static constexpr int ORB_FOOD = 40;
    static constexpr int ORB_COINS = 10;

    std::vector<TextKey> dialogContent;

    void Describe(Fields& f) override;

    void OnStartQuestCustom();
    void CollectOrb();
    void OnCompleteQuest();
};

}  // namespace vx
