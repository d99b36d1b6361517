/*
 * Teaches teleporting over three stages: the talk with its popup, the guided jump, and the closing
 * lines. The jump is a chain of callbacks from the bottom panel's map button to the map screen's
 * teleport tutorial.
 */
#include "quest/steps/Quest16LearnTPStep.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "map/screens/MapScreen.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(Quest16LearnTPStep);

void Quest16LearnTPStep::Describe(Fields& f) {
    PopupQuestStep::Describe(f);
    f.Add("dialogContent", dialogContent);
    f.Operation("OnCompleteTalk", this, &Quest16LearnTPStep::OnCompleteTalk);
    f.Operation("OnButton_CloseTeleport", this, &Quest16LearnTPStep::OnButton_CloseTeleport);
    f.Operation("ShowTutTeleport", this, &Quest16LearnTPStep::ShowTutTeleport);
    f.Operation("OnCompleteTeleport", this, &Quest16LearnTPStep::OnCompleteTeleport);
}

void Quest16LearnTPStep::OnCompleteTalk() {
    NextQuestStepProgress(false);
    StartPopup();
}

void Quest16LearnTPStep::ShowTutTeleport() {
    // Set as the jump stage starts, before the tutorial asks for a teleport, so a restart in this
    // stage sets it again.
    UserData().canTeleporting = true;
    GuiManager::Instance()->bottomPanel->ShowTutMap(Guard([this] { OnOpenMapTeleport(); }));
}

void Quest16LearnTPStep::OnOpenMapTeleport() {
    const Ref<MapScreen> map = GuiManager::Instance()->mapScreen;
    // Without an open map there is nothing to point at, so the tutorial is skipped and the stage
    // stays as it is.
    if (map && map->IsActive()) map->ShowTutTeleport(Guard([this] { OnClickTeleport(); }));
}

void Quest16LearnTPStep::OnClickTeleport() {
    // The stage ends on the click and not on arrival; the lines after the journey belong to the
    // stage that follows.
    NextQuestStepProgress(true);
}

void Quest16LearnTPStep::OnCompleteTeleport() {
    // The bubble is read only once the home screen is back from the journey.
    PlayDialogue(dialogContent, Guard([this] { NextQuestStepProgress(true); }));
}

}  // namespace vx
