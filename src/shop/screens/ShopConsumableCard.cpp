/*
 * Shows a card's coin price, or its ad label when the player cannot pay and the card allows ads.
 * Init writes the price once, and UpdateCard picks the label from the current balance.
 */
#include "shop/screens/ShopConsumableCard.h"

#include <fmt/format.h>

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/analytics/Events.h"

namespace vx {

VX_REGISTER(ShopConsumableCard);

void ShopConsumableCard::Describe(Fields& f) {
    f.Require("goldText", goldText);
    f.Require("adsText", adsText);
    f.Add("coin", coin);
    f.Add("canBuyWithAds", canBuyWithAds);
    f.Operation("OnClick_BuyFood", this, &ShopConsumableCard::OnClick_BuyFood);
    f.Operation("OnClick_BuyBall", this, &ShopConsumableCard::OnClick_BuyBall);
}

void ShopConsumableCard::Init() {
    goldText->SetText(fmt::format("{}<sprite=0>", coin));
}

void ShopConsumableCard::UpdateCard() {
    // At a price of 100, a player with 99 coins gets the ad label and one with 100 gets the price.
    const bool offersAd = UserData().Coin() < coin && canBuyWithAds;
    goldText->SetActive(!offersAd);
    adsText->SetActive(offersAd);
    // Logged on each call that offers the ad, not only when the label changes.
    if (offersAd) LogEvent("AdsReward_ShowButton", {{"Placement", "ShopConsumableCard"}});
}

}  // namespace vx
