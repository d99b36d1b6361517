/*
 * Passes the finger's horizontal travel to the character view on every update, negated, so a
 * positive x gives a negative turn.
 */
#include "ui/panels/RotatePanel.h"

#include "engine/fields/Fields.h"
#include "ui/input/FixedTouchField.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(RotatePanel);

void RotatePanel::Describe(Fields& f) {
    f.Require("inputField", inputField);
}

void RotatePanel::OnUpdate() {
    GameplaySceneManager::Instance()->characterView->DoRotate(-inputField->TouchDist().x);
}

}  // namespace vx
