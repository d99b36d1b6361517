/*
 * Turns surfing on when the talk ends, with the popup standing between the saved stage and its
 * appearance.
 */
#include "quest/steps/Quest12LearnSwimStep.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest12LearnSwimStep);

void Quest12LearnSwimStep::Describe(Fields& f) {
    PopupQuestStep::Describe(f);
    f.Operation("OnCompleteTalk", this, &Quest12LearnSwimStep::OnCompleteTalk);
    f.Operation("OnButton_CloseSwimPopup", this, &Quest12LearnSwimStep::OnButton_CloseSwimPopup);
}

void Quest12LearnSwimStep::OnCompleteTalk() {
    UserData().canSurfing = true;
    StartPopup();
    // Passing true would bring the next stage in while the popup is still open.
    NextQuestStepProgress(false);
}

}  // namespace vx
