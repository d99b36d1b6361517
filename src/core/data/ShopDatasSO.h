#pragma once

#include <map>
#include <vector>

#include "core/data/BagAssetType.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

enum class PaymentType { Coin, Diamond };

struct ShopItemDataConfig {
    int assetID = 0;
    /// An amount, or for equipment the minutes of use.
    int ammountOrExpiredMin = 0;
    bool canBuyWithAds = false;
    PaymentType paymentType = PaymentType::Coin;
    int cost = 0;

    void Describe(Fields& f);
};

/// One shelf of a shop.
struct ShopItemListDataConfig {
    bool isMonster = false;
    BagAssetType bagAssetType = BagAssetType::Item;
    std::vector<ShopItemDataConfig> shopItemDataConfigs;

    void Describe(Fields& f);
};

/// What one shopkeeper sells: at most one shelf each of items, equipment, diamonds and food. Eggs are sold as items.
class ShopItemDataSO : public DataAsset {
public:
    std::vector<ShopItemListDataConfig> shopItemListDataConfigs;

    void Describe(Fields& f) override;
    void Validate() const override;
};

/// A shop in which a tutorial points at one item.
class ShopItemDataTutSO : public ShopItemDataSO {
public:
    int targetList = 0;
    int targetItem = 0;

    void Describe(Fields& f) override;
    /// The shop lesson points at the first food and calls it free: it must be there and cost nothing.
    void Validate() const override;
};

/// The shops, by id.
class ShopDatasSO : public DataAsset {
public:
    std::map<int, Asset<ShopItemDataSO>> dictionaryShopItemDataSO;

    void Describe(Fields& f) override;
};

}  // namespace vx
