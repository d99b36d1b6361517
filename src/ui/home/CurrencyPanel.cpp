/*
 * Takes the player from the balance counters to the purchase shop; until showShopIAPBtn is set, a
 * press does nothing.
 */
#include "ui/home/CurrencyPanel.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(CurrencyPanel);

void CurrencyPanel::Describe(Fields& f) {
    f.Operation("OnClick_Add", this, &CurrencyPanel::OnClick_Add);
}

void CurrencyPanel::OnClick_Add() {
    if (OtherData().showShopIAPBtn) GuiManager::Instance()->ShowShopScreenIAP();
}

}  // namespace vx
