/*
 * Holds one egg or piece slot, whose picture shows only when it has an id and whose highlight is
 * switched from outside.
 */
#include "progression/upgrade/UpgradeEggCard.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(UpgradeEggCard);

void UpgradeEggCard::Describe(Fields& f) {
    f.Add("type", type);
    f.Require("card", card);
    f.Add("countText", countText);
    f.Add("icon", icon);
    f.Add("genIcon", genIcon);
    f.Require("selected", selected);
    f.Add("timeText", timeText);
    f.Add("btn", btn);
}

void UpgradeEggCard::Init(CardType cardType, int cardID) {
    // Stays true until the card is disabled, which resets it.
    init = true;
    type = cardType;
    id = cardID;
    // A negative id marks an empty slot.
    card->SetActive(id >= 0);
    selected->SetActive(false);
}

void UpgradeEggCard::Select() {
    selected->SetActive(true);
}

void UpgradeEggCard::Unselect() {
    selected->SetActive(false);
}

}  // namespace vx
