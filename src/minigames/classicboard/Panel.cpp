/*
 * Passes the names of pressed panel and trade buttons to the CellInfo on the same object; other
 * names are only logged.
 */
#include "minigames/classicboard/Panel.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "minigames/classicboard/CellInfo.h"

namespace vx {

VX_REGISTER(Panel);

void Panel::Describe(Fields& f) {
    f.Operation("Show", this, &Panel::Show);
}

void Panel::OnCreate() {
    if (CellInfo* found = GetObject().Get<CellInfo>()) cellInfo = *found;
}

void Panel::Show(const std::string& name) {
    Log::Info("Pressed {}", name);
    for (int i = 1; i <= 4; ++i) {
        // Panel names count from 1 and players from 0, so panel3 opens player 2.
        if (name == "panel" + std::to_string(i)) return cellInfo->ShowPlayerPanel(i - 1, 1, true);
    }
    for (int i = 1; i <= 3; ++i) {
        if (name == "trade" + std::to_string(i)) return cellInfo->TradingPartnerSelected(i);
    }
}

}  // namespace vx
