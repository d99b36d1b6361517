/*
 * Reacts to the timing bar reaching a segment: it lights that segment, shows the matching element
 * and stores the matching damage factor in the tutorial overlay.
 */
#include "battle/ui/TickLegendTut.h"

#include "battle/ui/BattleLegendTut.h"
#include "battle/ui/DamageBonusPanel.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(TickLegendTut);

void TickLegendTut::Describe(Fields& f) {
    f.Require("elements", elements);
    f.Require("tweenAnims", tweenAnims);
    f.Require("battleLegendTut", battleLegendTut);
    f.Operation("GetBonusDamageLegendBattle", this, &TickLegendTut::GetBonusDamageLegendBattle);
}

void TickLegendTut::GetBonusDamageLegendBattle(int idx) {
    ZKR::LightSegmentFrame(tweenAnims, curTween, idx);
    for (int segment = 0; segment < static_cast<int>(elements.size()); ++segment) {
        // With idx 2 and five elements, 0, 1, 3 and 4 go dark; an index outside the list would
        // darken all of them.
        elements[segment]->SetActive(segment == idx);
    }
    // The result is dereferenced at once, so idx must be a segment that has a multiplier.
    battleLegendTut->bonusDamage = *ZKR::DamageBonusPanel::Multiplier(0, idx);
}

}  // namespace vx
