/*
 * Handles the points of the map that can be clicked, and the bubble that names the selected one. A
 * click asks MapPanel to change the selection, and the panel calls back to select or unselect the
 * points. Selecting enlarges a point and aims the bubble at it. An active teleport also offers the
 * screen's button, which starts the journey. Whether a teleport is active comes from the saved
 * world data, which it looks up in Init.
 */
#include "map/screens/MapPoints.h"

#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "map/screens/MapPanel.h"
#include "map/screens/MapScreen.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

// Goes to interactionHolder, while MapPanel sets the scale of the point's own object against the
// zoom.
constexpr float SELECTED_SCALE = 1.2f;

/// A named place.
class MinimapCustomPoint : public MinimapInteractable {
public:
    Asset<LocalizationData> customPointName;

    void Describe(Fields& f) override {
        MinimapInteractable::Describe(f);
        f.Require("customPointName", customPointName);
    }
    std::string InteractableName() const override { return customPointName->GetText(); }
};

/// The road to another world.
class MinimapGoToCity : public MinimapInteractable {
public:
    Asset<LocalizationData> moveToCityLocalizeName;

    void Describe(Fields& f) override {
        MinimapInteractable::Describe(f);
        f.Require("moveToCityLocalizeName", moveToCityLocalizeName);
    }
    std::string InteractableName() const override { return moveToCityLocalizeName->GetText(); }
};

VX_REGISTER(MinimapInteractable);
VX_REGISTER(MinimapCustomPoint);
VX_REGISTER(MinimapGoToCity);
VX_REGISTER(MinimapTeleport);
VX_REGISTER(MinimapDialogue);
VX_REGISTER(MinimapInteractButton);

void MinimapInteractable::Describe(Fields& f) {
    f.Require("interactionHolder", interactionHolder);
    f.Require("interacableButton", interacableButton);
    f.Add("colorCanInteract", colorCanInteract);
    f.Add("colorCantInteract", colorCantInteract);
    f.Add("timeScale", timeScale);
    f.Operation("OnClick_Interaction", this, &MinimapInteractable::OnClick_Interaction);
}

// The panel is stored first because unselecting already calls it. No animation is played, so the
// point starts at its plain size.
void MinimapInteractable::Init(MapPanel& mapPanel) {
    _mapPanel = mapPanel;
    SetUnSelected(false);
    Tint(HasActive());
}

void MinimapInteractable::OnClick_Interaction() {
    AudioManager::Instance()->PlaySoundBtnClick();
    Interaction();
}

void MinimapInteractable::Interaction() {
    // A click on the selected point clears the selection. The flag is not changed here but in
    // Select, once the panel calls back.
    _mapPanel->SetCurrentInteraction(_isSelected ? nullptr : this);
}

void MinimapInteractable::Tint(bool isUsable) {
    interacableButton->GetObject().Require<Image>().SetColor(isUsable ? colorCanInteract : colorCantInteract);
}

void MinimapInteractable::Select(bool isSelected, bool playAnim) {
    _isSelected = isSelected;
    const float scale = isSelected ? SELECTED_SCALE : 1;
    // A tween still running would go on writing the scale, and would spoil the value set directly
    // as well as the new tween.
    Tweens::Kill(*interactionHolder);
    if (playAnim) {
        Tweens::Scale(*interactionHolder, scale, timeScale);
    } else {
        interactionHolder->SetLocalScale(scale);
    }
    _mapPanel->SetDialogueTarget(isSelected ? this : nullptr);
}

void MinimapTeleport::Describe(Fields& f) {
    MinimapInteractable::Describe(f);
    f.Require("teleportLocalizeName", teleportLocalizeName);
    f.Add("teleportID", teleportID);
}

std::string MinimapTeleport::InteractableName() const {
    return teleportLocalizeName->GetText();
}

bool MinimapTeleport::HasActive() const {
    // A teleport with no saved record counts as inactive.
    return _tpDataRuntime && _tpDataRuntime->isActive;
}

void MinimapTeleport::Init(MapPanel& mapPanel) {
    // Looked up before the base Init, which tints the point by HasActive; in the other order the
    // tint would come from an old or empty record.
    _tpDataRuntime = WorldData().GetMapDataRuntime(mapPanel.worldID)->GetTeleportWaypointDataRuntime(teleportID);
    MinimapInteractable::Init(mapPanel);
}

// The point is enlarged and named in any case, but the button appears only if the player may
// teleport and this teleport is active.
void MinimapTeleport::SetSelected(bool playAnim) {
    MinimapInteractable::SetSelected(playAnim);
    if (!UserData().canTeleporting || !HasActive()) return;
    // The button borrows the point's own sprite and current tint.
    const Image& look = interacableButton->GetObject().Require<Image>();
    _mapPanel->SetInteractButton(true, look.GetSprite(), look.GetColor(), Guard([this] { OnTeleportSelected(); }));
}

void MinimapTeleport::SetUnSelected(bool playAnim) {
    MinimapInteractable::SetUnSelected(playAnim);
    // Done even if this point never showed the button, which is how Init also leaves it off.
    _mapPanel->SetInteractButton(false, {}, WHITE, {});
}

void MinimapTeleport::OnTeleportSelected() {
    GameplaySceneManager::Instance()->TeleportToWorld(_mapPanel->worldID, teleportID);
}

// Activates the teleport in its saved record, so HasActive holds from then on. The tint is set by
// hand because Init chose it from the earlier state. Init must have found a record before this is
// called.
void MinimapTeleport::SetTeleportTut() {
    Tint(true);
    _tpDataRuntime->isActive = true;
}

void MinimapDialogue::Describe(Fields& f) {
    f.Require("textDialogue", textDialogue);
}

void MinimapDialogue::SetForcus(const MinimapInteractable* minimapInteractable) {
    SetActive(minimapInteractable != nullptr);
    // With no point the bubble is only hidden, and its old text and place remain until the next
    // selection.
    if (!minimapInteractable) return;
    // Copied once and not followed, so the bubble is placed anew at each selection.
    GetObject().SetPosition(minimapInteractable->Position());
    textDialogue->SetFont(FontHandler::GetFontAsset(true));
    // An inactive point can be selected, but its name stays hidden.
    textDialogue->SetText(minimapInteractable->HasActive() ? minimapInteractable->InteractableName() : "???");
}

}  // namespace vx
