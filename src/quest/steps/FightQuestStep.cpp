/*
 * Gives events named operations that move a step on. Talk and fight make the same call and neither
 * checks the current stage, so their order rests on what each stage binds.
 */
#include "quest/steps/FightQuestStep.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest14ClearWayInGymStep);
VX_REGISTER(Quest6TrainerFightStep);

void FightQuestStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Operation("OnCompleteFight", this, &FightQuestStep::OnCompleteFight);
}

void FightQuestStep::OnCompleteFight() {
    NextQuestStepProgress(true);
}

void Quest6TrainerFightStep::Describe(Fields& f) {
    FightQuestStep::Describe(f);
    f.Operation("OnCompleteTalk1", this, &Quest6TrainerFightStep::OnCompleteTalk1);
}

void Quest6TrainerFightStep::OnCompleteTalk1() {
    NextQuestStepProgress(true);
}

}  // namespace vx
