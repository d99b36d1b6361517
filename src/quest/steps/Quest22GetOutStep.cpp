/*
 * Holds the world, plays the escape lines and finishes the quest step.
 */
#include "quest/steps/Quest22GetOutStep.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest22GetOutStep);

void Quest22GetOutStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Add("dialogueAfterEspace", dialogueAfterEspace);
    f.Operation("OnGetOut", this, &Quest22GetOutStep::OnGetOut);
}

void Quest22GetOutStep::OnGetOut() {
    HoldWorld(true, true);
    PlayDialogue(dialogueAfterEspace, Guard([this] {
                     // Completes the whole step and not just its current stage, so any stages left
                     // are passed over.
                     CompleteQuestStep();
                     HoldWorld(false, true);
                 }));
}

}  // namespace vx
