/*
 * Moves through two stages, one ended by the last line of a talk and the other by using the
 * control panel.
 */
#include "quest/steps/Quest22RescueLegendStep.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest22RescueLegendStep);

void Quest22RescueLegendStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Add("talkDialogues", talkDialogues);
    f.Operation("StartPlayDialogue", this, &Quest22RescueLegendStep::StartPlayDialogue);
    f.Operation("OnInteractControlPanel", this, &Quest22RescueLegendStep::OnInteractControlPanel);
}

void Quest22RescueLegendStep::StartPlayDialogue() {
    HoldWorld(true, true);
    PlayDialogue(talkDialogues, Guard([this] {
                     // The hold lasts just as long as the lines; the player must be free again to
                     // reach the panel in the next stage.
                     HoldWorld(false, true);
                     NextQuestStepProgress(true);
                 }));
}

void Quest22RescueLegendStep::OnInteractControlPanel() {
    NextQuestStepProgress(true);
}

}  // namespace vx
