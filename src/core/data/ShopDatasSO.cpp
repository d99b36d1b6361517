/*
 * Describes shops, their shelves and the offers on them, and checks the content of a shop. The
 * tutorial shop runs the base class's Describe and Validate before its own part, so it keeps every
 * rule of an ordinary shop and adds one more.
 */
#include "core/data/ShopDatasSO.h"

#include "base/Enum.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ShopItemDataSO);
VX_REGISTER(ShopItemDataTutSO);
VX_REGISTER(ShopDatasSO);

void ShopItemDataConfig::Describe(Fields& f) {
    f.Add("assetID", assetID);
    f.Add("ammountOrExpiredMin", ammountOrExpiredMin);
    f.Add("canBuyWithAds", canBuyWithAds);
    f.Add("paymentType", paymentType);
    f.Add("cost", cost);
}

void ShopItemListDataConfig::Describe(Fields& f) {
    f.Add("isMonster", isMonster);
    f.Add("bagAssetType", bagAssetType);
    f.Add("shopItemDataConfigs", shopItemDataConfigs);
}

void ShopItemDataSO::Describe(Fields& f) {
    f.Add("shopItemListDataConfigs", shopItemListDataConfigs);
}

void ShopItemDataSO::Validate() const {
    // The kinds met so far. A shelf is looked up before its own kind is added, or it would match
    // itself; shelves of Food, Item and Food fail at the third.
    std::vector<BagAssetType> kinds;
    for (const ShopItemListDataConfig& list : shopItemListDataConfigs) {
        const BagAssetType kind = list.bagAssetType;
        Expect(!list.isMonster, "the shop screen cannot sell creatures");
        Expect(kind != BagAssetType::Egg && kind != BagAssetType::Coin,
               "the shop screen has no shelf for {}: sell eggs as items", EnumName(kind));
        Expect(std::ranges::find(kinds, kind) == kinds.end(), "a second shelf of {} would replace the first",
               EnumName(kind));
        kinds.push_back(kind);
        for (const ShopItemDataConfig& offer : list.shopItemDataConfigs) {
            // Zero passes for both, and the lesson's free food depends on that for its cost.
            Expect(offer.cost >= 0 && offer.ammountOrExpiredMin >= 0, "an offer has a negative cost or amount");
        }
    }
}

void ShopItemDataTutSO::Describe(Fields& f) {
    // Without this call the shelves of a tutorial shop would not be described.
    ShopItemDataSO::Describe(f);
    f.Add("targetList", targetList);
    f.Add("targetItem", targetItem);
}

void ShopItemDataTutSO::Validate() const {
    ShopItemDataSO::Validate();
    // The base check has already ruled out a second food shelf, so the first match is the only
    // one.
    const auto food =
        std::ranges::find(shopItemListDataConfigs, BagAssetType::Food, &ShopItemListDataConfig::bagAssetType);
    // The order matters: the first test guards the access through the iterator, and the second
    // guards front().
    Expect(food != shopItemListDataConfigs.end() && !food->shopItemDataConfigs.empty() &&
               food->shopItemDataConfigs.front().cost == 0,
           "the lesson's shop needs a first food that costs nothing");
}

void ShopDatasSO::Describe(Fields& f) {
    f.Add("dictionaryShopItemDataSO", dictionaryShopItemDataSO);
}

}  // namespace vx
