#include "quest/steps/PopupQuestStep.h"

#include "engine/fields/Fields.h"

namespace vx {

void PopupQuestStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Require("canvas", canvas);
}

void PopupQuestStep::StartPopup() {
    StartRoutine(IEPopup());
}

Routine PopupQuestStep::IEPopup() {
    co_await IEShowPopup();
    UpdateQuestStepProgress();
}

Routine PopupQuestStep::IEShowPopup() {
    canvas->SetActive(true);
    OnPopupShown();
    co_await Until([this] { return !_isShow; });
    canvas->SetActive(false);
    OnPopupHidden();
}

}  // namespace vx
