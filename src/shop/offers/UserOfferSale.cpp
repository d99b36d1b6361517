/*
 * Keeps a popup's supply product and price in step with the shop's pack timer. OnEnable reads both
 * localized prices, and OnUpdate then switches between them by SupplyStatus, so a change of status
 * while the popup is open also changes supplyPackStr.
 */
#include "shop/offers/UserOfferSale.h"

#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/purchase/IAPController.h"
#include "shop/screens/PackTimerPanel.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(UserOfferSale);

void UserOfferSale::Describe(Fields& f) {
    f.Require("supplySaleTxt", supplySaleTxt);
}

int UserOfferSale::SupplyStatus() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    const Ref<ShopIAPScreen> shop = gui ? gui->shopIAPScreen : nullptr;
    return shop ? shop->packTimerPanel->SupplyStatus() : 0;
}

void UserOfferSale::OnEnable() {
    supplyPackStr = SupplyStatus() != 0 ? ShopProductNames::supply_sale2 : ShopProductNames::supply_sale1;
    // Both prices are fetched here so that OnUpdate only has to pick one of two stored strings.
    supplySale1Price = IAPController::Instance()->GetLocalizedPrice(ShopProductNames::supply_sale1);
    supplySale2Price = IAPController::Instance()->GetLocalizedPrice(ShopProductNames::supply_sale2);
}

void UserOfferSale::OnUpdate() {
    const bool isOnSale = SupplyStatus() != 0;
    supplyPackStr = isOnSale ? ShopProductNames::supply_sale2 : ShopProductNames::supply_sale1;
    supplySaleTxt->SetText(isOnSale ? supplySale2Price : supplySale1Price);
}

}  // namespace vx
