/*
 * Fills the shop's food card with the price and amount of the pack the offer last showed, and
 * locks its button once the sale is bought.
 */
#include "shop/offers/AppleSale.h"

#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/offers/AppleOffer.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "shop/purchase/IAPController.h"

namespace vx {

VX_REGISTER(AppleSale);

void AppleSale::Describe(Fields& f) {
    f.Require("price", price);
    f.Require("amountText", amountText);
    f.Require("remainingText", remainingText);
    f.Require("button", button);
}

void AppleSale::OnEnable() {
    if (const AppleOffer* offer = UserOfferPopupGroup::FoodOffer()) {
        // One index serves both lists, so the price and the amount belong to the same pack.
        const int k = AppleOffer::StoredPack();
        price->SetText(
            IAPController::Instance()->GetLocalizedPrice(offer->salePriceKeys.at(static_cast<std::size_t>(k))));
        amountText->SetText("x" + offer->gifts.at(static_cast<std::size_t>(k)));
    }
    // This runs even when there is no food offer, so the button still follows the saved purchase
    // flag.
    UpdateUI();
}

void AppleSale::UpdateUI() {
    const bool isBought = UserData().hasBuyAppleSale;
    remainingText->SetText(isBought ? "0/1" : "1/1");
    button->SetInteractable(!isBought);
}

}  // namespace vx
