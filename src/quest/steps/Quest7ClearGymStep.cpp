/*
 * Awards a badge after a fight and displays it on the preview stage while a popup is open. The
 * derived steps change only the number from BadgeID, which goes to the bag and the preview alike,
 * so the two cannot disagree. The popup hooks start and end the badge view.
 */
#include "quest/steps/Quest7ClearGymStep.h"

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// Null when there is no gameplay scene or it has no character view. Both popup hooks test for
// that, and the popup then opens and closes without the preview.
CharacterView* Preview() {
    if (!GameplaySceneManager::CheckIfExist()) return nullptr;
    return GameplaySceneManager::Instance()->characterView.Get();
}

}  // namespace

VX_REGISTER(Quest7ClearGymStep);
VX_REGISTER(Quest10ClearTheGym);
VX_REGISTER(Quest15FightDrStep);
VX_REGISTER(Quest23ClearTheGym);

void Quest7ClearGymStep::Describe(Fields& f) {
    PopupQuestStep::Describe(f);
    f.Operation("OnCompleteFight", this, &Quest7ClearGymStep::OnCompleteFight);
    f.Operation("OnButton_CloseBadgePopup", this, &Quest7ClearGymStep::OnButton_CloseBadgePopup);
}

void Quest7ClearGymStep::Validate() const {
    PopupQuestStep::Validate();
    // The badge turns on the preview stage, which only a view of its picture shows.
    Expect(canvas->GetInChildren<TextureView>() != nullptr, "the badge popup needs a view of the preview stage");
}

void Quest7ClearGymStep::OnCompleteFight() {
    // Granted before the popup starts, so the badge does not depend on the player closing it.
    BagData().AddBadges(BadgeID());
    StartPopup();
    NextQuestStepProgress(false);
}

void Quest7ClearGymStep::OnPopupShown() {
    if (CharacterView* preview = Preview()) preview->StartViewBadges(BadgeID());
}

void Quest7ClearGymStep::OnPopupHidden() {
    if (CharacterView* preview = Preview()) preview->EndViewBadges();
}

}  // namespace vx
