/*
 * Holds the drawing that the cards have in common: Load sets the icon and the name, and the
 * selection mark is switched apart from them, without regard to id or blur.
 */
#include "progression/badges/BagCardCommonPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(BagCardCommonPanel);

void BagCardCommonPanel::Describe(Fields& f) {
    f.Require("icon", icon);
    f.Require("nameText", nameText);
    f.Require("selected", selected);
    f.Require("card", card);
    f.Add("btn", btn);
}

void BagCardCommonPanel::Load(const Asset<Sprite>& sprite, const std::string& name) {
    icon->SetSprite(sprite);
    // A shade of 0 gives {0, 0, 0, 1}, black but still opaque, so only the icon's outline remains.
    // Changing blur later shows only after another Load.
    const float shade = blur ? 0 : 1;
    icon->SetColor({shade, shade, shade, 1});
    nameText->SetText(name);
}

void BagCardCommonPanel::Select() {
    selected->SetActive(true);
}

void BagCardCommonPanel::Unselect() {
    selected->SetActive(false);
}

}  // namespace vx
