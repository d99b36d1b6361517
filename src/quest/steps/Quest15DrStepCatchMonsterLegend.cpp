/*
 * Plays a short timed scene: the world is held, the chains appear, and a timer frees the world and
 * moves the stage on.
 */
#include "quest/steps/Quest15DrStepCatchMonsterLegend.h"

#include "core/template/Timer.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest15DrStepCatchMonsterLegend);

void Quest15DrStepCatchMonsterLegend::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Add("timeIntro", timeIntro);
    f.Require("chainObject", chainObject);
    f.Operation("PlayCatchMonsterSequence", this, &Quest15DrStepCatchMonsterLegend::PlayCatchMonsterSequence);
}

void Quest15DrStepCatchMonsterLegend::PlayCatchMonsterSequence() {
    HoldWorld(true, true);
    chainObject->SetActive(true);
    // Real time, so that a paused game does not hold the scene.
    Timer::Schedule(
        this, timeIntro,
        [this] {
            // Mirrors the hold taken above and comes before the stage change, so that the next
            // stage does not begin with the world held.
            HoldWorld(false, true);
            NextQuestStepProgress(true);
        },
        true);
}

}  // namespace vx
