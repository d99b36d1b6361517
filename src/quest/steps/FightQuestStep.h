#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// A stage that ends with the player's win. Bind the trainer's `onLoseFight`, which is the player's victory, to
/// OnCompleteFight; its `onWinFight` follows a loss or a run and must move nothing.
class FightQuestStep : public StoryQuestStep {
public:
    void Describe(Fields& f) override;

    void OnCompleteFight();
};

class Quest14ClearWayInGymStep : public FightQuestStep {};

/// A word with the coach, then the fight: OnCompleteTalk1, then OnCompleteFight.
class Quest6TrainerFightStep : public FightQuestStep {
public:
    void Describe(Fields& f) override;

    void OnCompleteTalk1();
};

}  // namespace vx
