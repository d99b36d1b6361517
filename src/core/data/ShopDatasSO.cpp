#include "core/data/ShopDatasSO.h"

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

void ShopItemDataTutSO::Describe(Fields& f) {
    ShopItemDataSO::Describe(f);
    f.Add("targetList", targetList);
    f.Add("targetItem", targetItem);
}

void ShopDatasSO::Describe(Fields& f) {
    f.Add("dictionaryShopItemDataSO", dictionaryShopItemDataSO);
}

}  // namespace vx
