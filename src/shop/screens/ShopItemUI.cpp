/*
 * Draws one offer of an item shop and carries out its purchase. InitData stores the offer and
 * fills the card by the kind of goods, then Refresh decides whether it shows a price, an ad label
 * or the cover of an owned item. A click checks ownership and balance afresh, then pays, plays an
 * ad or shows a notice. Both the paid and the ad route end in Grant, which hands out the goods,
 * saves and shows the reward. Monster offers keep their data but are neither drawn by InitData nor
 * granted.
 */
#include "shop/screens/ShopItemUI.h"

#include <fmt/format.h>

#include "core/data/AssetsSO.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/LocalizationData.h"
#include "core/services/VazuzeUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/ShopGoods.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/Events.h"
#include "shop/screens/ShopScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(ShopItemUI);

namespace {

// Names this card both in the currency calls and in the event for a shown ad label.
constexpr std::string_view SPEND_PLACEMENT = "ShopItemUI";
// Six sprites are needed although only five places are named, since ITEM uses place 5.
constexpr int BACKGROUNDS = 6;

enum Background { FOOD = 0, COIN = 1, DIAMOND = 2, EQUIPMENT = 3, ITEM = 5 };

std::string AmountAndName(int amount, const std::string& name) {
    return fmt::format("<color=orange>x{}</color>  {}", amount, name);
}

}  // namespace

void ShopItemUI::Describe(Fields& f) {
    f.Require("spritesBG", spritesBG);
    f.Require("backgroundImg", backgroundImg);
    f.Require("itemImg", itemImg);
    f.Require("nameTxt", nameTxt);
    f.Require("ammountOrExpiredTxt", ammountOrExpiredTxt);
    f.Require("costTxt", costTxt);
    f.Require("adsTxt", adsTxt);
    f.Require("goUnavaiable", goUnavaiable);
    f.Require("buyBtn", buyBtn);
    f.Operation("OnClick_BuyItem", this, &ShopItemUI::OnClick_BuyItem);
}

// Keeps each index of `Background` within the list, which InitData reads without a bounds check.
void ShopItemUI::Validate() const {
    Expect(spritesBG.size() == BACKGROUNDS, "an offer needs {} backgrounds", BACKGROUNDS);
}

// The card is reused for other offers, so every kind that is drawn sets the background, name, icon
// and cost anew.
void ShopItemUI::InitData(const ShopItemDataConfig& shopItemDataConfig, BagAssetType bagAssetType, bool isMonster) {
    // Kept as the card's own copy, because clicks and refreshes need it long after this call.
    _shopItemDataConfig = shopItemDataConfig;
    _bagAssetType = bagAssetType;
    _isMonster = isMonster;
    // The three fields above are set first, since Refresh and the click handler read them for a
    // monster offer too.
    if (isMonster) return;
    const AssetsSO& assets = *AssetsSO::Instance();
    const bool isDiamond = shopItemDataConfig.paymentType == PaymentType::Diamond;
    // The cost text refers to sprite 0, so the sprites chosen here decide whether a diamond or a
    // coin stands before the number.
    costTxt->SetSprites((isDiamond ? assets.GetDiamondCurrencyAsset() : assets.GetCoinCurrencyAsset()).tmp_iconAsset);
    const int amount = shopItemDataConfig.ammountOrExpiredMin;
    const std::string cost = fmt::format("<sprite=0> {}", shopItemDataConfig.cost);
    // Hides the duration line as well, so that one left by an earlier offer does not stay on a
    // reused card; the equipment case switches it on again afterwards.
    const auto show = [&](int background, const std::string& name, const Asset<Sprite>& icon) {
        backgroundImg->SetSprite(spritesBG[background]);
        nameTxt->SetText(name);
        itemImg->SetSprite(icon);
        costTxt->SetText(cost);
        ammountOrExpiredTxt->SetActive(false);
    };
    switch (bagAssetType) {
        case BagAssetType::Item: {
            const ItemAsset& item = assets.GetItemAsset(shopItemDataConfig.assetID);
            show(ITEM, AmountAndName(amount, item.name.Text()), item.icon);
            break;
        }
        case BagAssetType::Equipment: {
            const EquipmentAsset& equipment = assets.GetEquipmentAsset(shopItemDataConfig.assetID);
            show(EQUIPMENT, equipment.name.Text(), equipment.icon);
            // For equipment the amount is a time in minutes rather than a count, and 0 leaves the
            // duration line hidden.
            if (amount != 0) {
                ammountOrExpiredTxt->SetActive(true);
                ammountOrExpiredTxt->SetText("Used in: <color=green>" + VazuzeUtils::FromMinToHrsMin(amount) +
                                             "</color>");
            }
            break;
        }
        case BagAssetType::Coin:
            show(COIN, AmountAndName(amount, assets.GetCoinCurrencyAsset().name.Text()),
                 assets.GetCoinCurrencyAsset().icon);
            break;
        case BagAssetType::Diamond:
            show(DIAMOND, AmountAndName(amount, assets.GetDiamondCurrencyAsset().name.Text()),
                 assets.GetDiamondCurrencyAsset().icon);
            break;
        case BagAssetType::Food:
            show(FOOD, AmountAndName(amount, assets.GetFoodCurrencyAsset().name.Text()),
                 assets.GetFoodCurrencyAsset().icon);
            // Must follow `show`, which has just written the cost as a number. Other kinds with a
            // cost of 0 keep the icon and the 0.
            if (shopItemDataConfig.cost == 0) costTxt->SetText("FREE");
            break;
        case BagAssetType::Egg: break;
    }
    Refresh();
}

// A balance equal to the cost is enough: 50 coins pay for an offer of 50. A payment type other
// than Diamond is measured in coins.
bool ShopItemUI::CanPay() const {
    const UserDataRuntime& user = UserData();
    const int balance = _shopItemDataConfig.paymentType == PaymentType::Diamond ? user.Diamond() : user.Coin();
    return balance >= _shopItemDataConfig.cost;
}

// The monster flag is tested first, so a monster offer is never looked up in the bag as equipment.
bool ShopItemUI::IsOwnedEquipment() const {
    return !_isMonster && _bagAssetType == BagAssetType::Equipment &&
           BagData().IsOwnEquipment(_shopItemDataConfig.assetID);
}

// Picks one of three looks: the cover alone for owned equipment, the ad label, or the price. It
// reads the bag and the balance each time, so it has to run again after either changes.
void ShopItemUI::Refresh() {
    const auto showPrice = [this](bool isPriced) {
        costTxt->SetActive(isPriced);
        adsTxt->SetActive(!isPriced);
    };
    _isOwned = IsOwnedEquipment();
    if (_isOwned) {
        goUnavaiable->SetActive(true);
        costTxt->SetActive(false);
        adsTxt->SetActive(false);
        return;
    }
    goUnavaiable->SetActive(false);
    // The ad stands in only for a missing balance. At a cost of 50, a player with 30 sees the ad
    // label if the offer allows ads, and a player with 50 sees the price. Where ads are not
    // allowed the price stays, and a click leads to the notice.
    const bool offersAd = !CanPay() && _shopItemDataConfig.canBuyWithAds;
    // Sent at each refresh that finds the ad on offer, so one card can report it several times.
    if (offersAd && !_isMonster) LogEvent("AdsReward_ShowButton", {{"Placement", std::string(SPEND_PLACEMENT)}});
    showPrice(!offersAd);
}

// Tries the balance first, then the ad, then the notice. An offer that allows ads still takes the
// currency when the player has enough of it.
void ShopItemUI::OnClick_BuyItem() {
    // An ad's grant does not refresh the card, so ownership is asked of the bag now.
    if (IsOwnedEquipment()) return;
    const bool isDiamond = _shopItemDataConfig.paymentType == PaymentType::Diamond;
    if (CanPay()) {
        if (_isMonster) return;
        if (isDiamond) {
            // Spending is adding a negative amount: a cost of 50 is booked as -50. It comes before
            // Grant so that the save made there follows both the payment and the goods.
            UserData().AddDiamond(-_shopItemDataConfig.cost, SPEND_PLACEMENT);
        } else {
            UserData().AddCoin(-_shopItemDataConfig.cost, SPEND_PLACEMENT);
        }
        Grant();
        // The whole shop is refreshed, not just this card, since a smaller balance can turn the
        // price of other offers into an ad label.
        if (const Ref<GuiManager> gui = GuiManager::Instance(); gui && gui->shopScreen) gui->shopScreen->Refresh();
        return;
    }
    if (_shopItemDataConfig.canBuyWithAds) {
        // The ad replaces the payment, so this route leaves the balance as it is and goes straight
        // to the goods.
        AdsController::Instance()->ShowReward(Guard([this] {
                                                  if (!_isMonster) Grant();
                                              }),
                                              AdPlacement());
        return;
    }
    const AssetsSO& assets = *AssetsSO::Instance();
    // Reached only when the balance is short and no ad is allowed; the notice names the currency
    // that this offer asks for.
    const auto& notice = isDiamond ? assets.localizationNotEnoughDiamond : assets.localizationNotEnoguhGold;
    GuiManager::Instance()->ShowNotifyText(notice->GetText());
}

// Turns the offer into a single good. The amount means a count for items, currencies and food, and
// minutes for equipment. An egg returns before anything is granted, saved or shown.
void ShopItemUI::Grant() const {
    const ShopItemDataConfig& offer = _shopItemDataConfig;
    ShopGood good;
    switch (_bagAssetType) {
        case BagAssetType::Item: good = ShopGood::Item(offer.assetID, offer.ammountOrExpiredMin); break;
        case BagAssetType::Equipment: good = ShopGood::Equipment(offer.assetID, offer.ammountOrExpiredMin); break;
        case BagAssetType::Coin: good = ShopGood::Coin(offer.ammountOrExpiredMin); break;
        case BagAssetType::Diamond: good = ShopGood::Diamond(offer.ammountOrExpiredMin); break;
        case BagAssetType::Food: good = ShopGood::Food(offer.ammountOrExpiredMin); break;
        case BagAssetType::Egg: return;
    }
    // The one good is passed as a span of length 1 over the local variable.
    auto rows = GrantGoods({&good, 1});
    // This popup's currency rows carry the id 0.
    if (good.kind != BagAssetType::Item && good.kind != BagAssetType::Equipment) rows.front().data0 = 0;
    // Saving is requested before the popup opens, so it does not wait for the player to close the
    // reward.
    if (const auto saves = DataRuntimeManager::Instance()) saves->SaveDataRuntime();
    ShowRewards(rows);
}

// Builds the name that tells ad views apart by offer. Equipment 12 gives ShopBuyItem_Equipment_12,
// while coins give ShopBuyItem_Coin, without an id.
std::string ShopItemUI::AdPlacement() const {
    const auto kind = [this]() -> std::string {
        switch (_bagAssetType) {
            case BagAssetType::Item: return fmt::format("Item_{}", _shopItemDataConfig.assetID);
            case BagAssetType::Equipment: return fmt::format("Equipment_{}", _shopItemDataConfig.assetID);
            case BagAssetType::Coin: return "Coin";
            case BagAssetType::Diamond: return "Diamond";
            case BagAssetType::Food: return "Food";
            case BagAssetType::Egg: return "";
        }
        return "";
    };
    return "ShopBuyItem_" + kind();
}

// Changes the cover alone and leaves the price or ad label showing. The next Refresh of the card
// sets the cover again by ownership.
void ShopItemUI::SetUnavalible(bool value) {
    goUnavaiable->SetActive(value);
}

}  // namespace vx
