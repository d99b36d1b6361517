#pragma once

#include "quest/steps/StoryQuestStep.h"

namespace vx {

/// The doctor chains the legend: the chains show, the world stands still for `timeIntro` seconds of real time, and
/// the step moves on. Bind a trigger to PlayCatchMonsterSequence.
class Quest15DrStepCatchMonsterLegend : public StoryQuestStep {
public:
    float timeIntro = 4;
    /// It stays shown, and goes with the step.
    Ref<Object> chainObject;

    void Describe(Fields& f) override;

    void PlayCatchMonsterSequence();
};

}  // namespace vx
