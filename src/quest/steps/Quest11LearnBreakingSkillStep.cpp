/*
 * Turns wall breaking on when the talk ends, then leaves the popup to announce it and to bring in
 * the next stage.
 */
#include "quest/steps/Quest11LearnBreakingSkillStep.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest11LearnBreakingSkillStep);

void Quest11LearnBreakingSkillStep::Describe(Fields& f) {
    PopupQuestStep::Describe(f);
    f.Operation("OnCompleteTalk", this, &Quest11LearnBreakingSkillStep::OnCompleteTalk);
    f.Operation("OnButton_CloseBadgePopup", this, &Quest11LearnBreakingSkillStep::OnButton_CloseBadgePopup);
}

void Quest11LearnBreakingSkillStep::OnCompleteTalk() {
    UserData().canBreaking = true;
    StartPopup();
    // False saves the new stage without showing it; IEPopup shows it after the popup closes.
    NextQuestStepProgress(false);
}

}  // namespace vx
