#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The guide hands over a map and shows its button, then sends the player to beat a wild creature. The talk must not
/// be the last stage: the button is shown a second after it, by the step.
class Quest2FightMonsterStep : public StoryQuestStep {
public:
    static constexpr int MAP_ITEM = 0;
    static constexpr float MAP_BUTTON_DELAY = 1;

    void Describe(Fields& f) override;
    void Validate() const override;

    void OnCompleteTalk();
    void OnCompleteFight();
    void ShowTutMap();
};

}  // namespace vx
