/*
 * Hands each bar's ID to its tick and checks that a group holds exactly three bars.
 */
#include "battle/ui/DamageBonusBarGroup.h"

#include "battle/ui/DamageBonusPanel.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(DamageBonusBar);
VX_REGISTER(DamageBonusBarGroup);

void DamageBonusBar::Describe(Fields& f) {
    f.Require("tick", tick);
    f.Add("ID", ID);
}

void DamageBonusBar::OnCreate() {
    // Overwrites the tick's own `tickID` field, so the bar's ID decides which factors apply.
    tick->tickID = ID;
}

void DamageBonusBarGroup::Describe(Fields& f) {
    f.Require("damageBonusBar", damageBonusBar);
}

void DamageBonusBarGroup::Validate() const {
    Expect(damageBonusBar.size() == BAR_COUNT, "damageBonusBar: the {} layouts of the bar", BAR_COUNT);
}

}  // namespace vx
