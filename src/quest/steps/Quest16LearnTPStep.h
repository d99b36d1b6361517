#pragma once

#include "quest/steps/PopupQuestStep.h"

namespace vx {

/// The waypoint keeper's lesson: a popup, then a guided first jump from the world map, then a few words once the
/// player is back on the home screen. Bind the teacher's `onCompleteTalk` to OnCompleteTalk, the popup's button to
/// OnButton_CloseTeleport, the jump stage's start to ShowTutTeleport and the next stage's start to
/// OnCompleteTeleport.
class Quest16LearnTPStep : public PopupQuestStep {
public:
    std::vector<TextKey> dialogContent;

    void Describe(Fields& f) override;

    void OnCompleteTalk();
    void OnButton_CloseTeleport() { ClosePopup(); }
    void ShowTutTeleport();
    void OnOpenMapTeleport();
    void OnClickTeleport();
    void OnCompleteTeleport();

protected:
    std::string_view CloseOperation() const override { return "OnButton_CloseTeleport"; }
};

}  // namespace vx
