/*
 * Registers the conversation steps, which share one behaviour: OnCompleteTalk advances the stage
 * and shows it straight away. Each derived class has its own registration line, while the shared
 * base has none.
 */
#include "quest/steps/TalkQuestStep.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest7GoToGym);
VX_REGISTER(Quest14GoToGymStep);
VX_REGISTER(Quest8MeetDrStep);
VX_REGISTER(Quest8MeetNPCStep);
VX_REGISTER(Quest10GoToGym);
VX_REGISTER(Quest12MeetNPCStep);
VX_REGISTER(Quest17MeetNPCStep);
VX_REGISTER(Quest18MeetNPCStep);
VX_REGISTER(Quest19MeetNPCStep);
VX_REGISTER(Quest23GoToGym);

void TalkQuestStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Operation("OnCompleteTalk", this, &TalkQuestStep::OnCompleteTalk);
}

void TalkQuestStep::OnCompleteTalk() {
    NextQuestStepProgress(true);
}

}  // namespace vx
