#pragma once

#include "quest/steps/PopupQuestStep.h"

namespace vx {

/// The miner's lesson: walls can be broken from the talk on, and a popup says so. Bind the teacher's
/// `onCompleteTalk` to OnCompleteTalk and the popup's button to OnButton_CloseBadgePopup.
class Quest11LearnBreakingSkillStep : public PopupQuestStep {
public:
    void Describe(Fields& f) override;

    void OnCompleteTalk();
    void OnButton_CloseBadgePopup() { ClosePopup(); }

protected:
    std::string_view CloseOperation() const override { return "OnButton_CloseBadgePopup"; }
};

}  // namespace vx
