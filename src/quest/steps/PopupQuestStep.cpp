/*
 * Shows a step's own popup and holds the next stage back until it is closed. StartPopup starts a
 * routine that shows the canvas and waits on _isShow; the button's operation clears that flag
 * through ClosePopup, and the routine then hides the canvas and updates the stage. The derived
 * step saves its progress itself.
 */
#include "quest/steps/PopupQuestStep.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"

namespace vx {

void PopupQuestStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Require("canvas", canvas);
}

void PopupQuestStep::Validate() const {
    StoryQuestStep::Validate();
    // Climbs from the canvas through its parents and stops at the step's own object; running out
    // of parents leaves null, which means that the canvas lies elsewhere.
    const Object* inside = canvas.Get();
    while (inside && inside != &GetObject()) inside = inside->Parent();
    Expect(inside != nullptr, "the popup must be inside the step's template, so that it goes with the step");
    const std::vector<Button*> buttons = canvas->GetAllInChildren<Button>();
    Expect(!buttons.empty(), "the popup needs a button that closes it");
    // Unbound, the popup could never be closed and the step would wait on it for good.
    Expect(
        std::ranges::any_of(buttons, [this](const Button* button) { return button->onClick.Calls(CloseOperation()); }),
        "bind the popup's button to {}, or the popup never closes", CloseOperation());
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
    // The flag starts true and is never set back, so a second run would find it cleared and not
    // wait.
    co_await Until([this] { return !_isShow; });
    canvas->SetActive(false);
    OnPopupHidden();
}

}  // namespace vx
