#pragma once

#include "quest/steps/PopupQuestStep.h"

namespace vx {

/// The swimmer's lesson: water can be crossed from the talk on, and a popup says so. Bind the teacher's
/// `onCompleteTalk` to OnCompleteTalk and the popup's button to OnButton_CloseSwimPopup.
class Quest12LearnSwimStep : public PopupQuestStep {
public:
    void Describe(Fields& f) override;

    void OnCompleteTalk();
    void OnButton_CloseSwimPopup() { ClosePopup(); }

protected:
    std::string_view CloseOperation() const override { return "OnButton_CloseSwimPopup"; }
};

}  // namespace vx
