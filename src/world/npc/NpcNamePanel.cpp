/*
 * Sets the text, colour and visibility of a name label and turns the plate with the main camera.
 */
#include "world/npc/NpcNamePanel.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldLabel.h"

namespace vx {

VX_REGISTER(NpcNamePanel);

void NpcNamePanel::Describe(Fields& f) {
    f.Require("nameText", nameText);
}

void NpcNamePanel::SetName(const std::string& name) {
    nameText->SetText(name);
}

void NpcNamePanel::SetNameColor(const Color& color) {
    nameText->SetColor(color);
}

void NpcNamePanel::ShowName() {
    nameText->GetObject().SetActive(true);
}

void NpcNamePanel::HideName() {
    nameText->GetObject().SetActive(false);
}

bool NpcNamePanel::IsShown() const {
    return nameText->GetObject().IsActive();
}

void NpcNamePanel::OnLateUpdate() {
    // Looked up again until a main camera exists, then kept; without one the plate keeps its
    // rotation.
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    const Object& view = mainCamera->GetObject();
    // Uses the camera's own direction, not the line towards it, so plates stay parallel to the
    // view.
    GetObject().SetRotation(LookRotation(view.Forward(), view.Up()));
}

}  // namespace vx
