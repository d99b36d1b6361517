/*
 * Passes a click on a pickup card to the PickupPanel above it, selecting or unselecting by the
 * card's action; the click is ignored while CanFill() is true or no panel is found.
 */
#include "battle/ui/MonsterCardPickup.h"

#include "battle/ui/PickupPanel.h"
#include "engine/fields/Fields.h"

namespace vx::ZKR {

VX_REGISTER(MonsterCardPickup);

void MonsterCardPickup::Describe(Fields& f) {
    MonsterCardBase::Describe(f);
    f.Add("action", action);
}

void MonsterCardPickup::OnClick_Event() {
    if (CanFill()) return;
    auto* panel = GetObject().GetInParents<PickupPanel>();
    if (!panel) return;
    if (action == PickUpAction::Select) {
        panel->SelectCard(*this);
    } else {
        panel->UnselectCard(*this);
    }
}

}  // namespace vx::ZKR
