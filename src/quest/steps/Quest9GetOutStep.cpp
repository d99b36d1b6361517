/*
 * Advances the stage after the talk and the fight without showing it, shows the progress when the
 * run-away event arrives, and completes the step after a closing dialogue. Battles are held off
 * while those last lines are read.
 */
#include "quest/steps/Quest9GetOutStep.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest9GetOutStep);

void Quest9GetOutStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Add("dialogueAfterEspace", dialogueAfterEspace);
    f.Operation("OnCompleteTalk", this, &Quest9GetOutStep::OnCompleteTalk);
    f.Operation("OnCompleteFight", this, &Quest9GetOutStep::OnCompleteFight);
    f.Operation("OnCompleteRunAway", this, &Quest9GetOutStep::OnCompleteRunAway);
    f.Operation("OnGetOut", this, &Quest9GetOutStep::OnGetOut);
}

void Quest9GetOutStep::OnCompleteTalk() {
    NextQuestStepProgress(false);
}

void Quest9GetOutStep::OnCompleteFight() {
    NextQuestStepProgress(false);
}

void Quest9GetOutStep::OnCompleteRunAway() {
    UpdateQuestStepProgress();
}

void Quest9GetOutStep::OnGetOut() {
    // The player may still walk while this is said.
    HoldWorld(true, false);
    // The step completes before battles are allowed again, so none can start in between. The
    // release passes false for the player as the hold did, since the speed was not changed.
    PlayDialogue(dialogueAfterEspace, Guard([this] {
                     CompleteQuestStep();
                     HoldWorld(false, false);
                 }));
}

}  // namespace vx
