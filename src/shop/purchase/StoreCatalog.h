#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "platform/services/Store.h"
#include "shop/purchase/ShopProductNames.h"

namespace vx {

class Sprite;

/// How the store presents one product.
struct StoreListing {
    ShopProductNames product{};
    /// In US dollars.
    double price = 0;
    std::string title;
    Asset<Sprite> icon;
    /// It is bought once and owned for good.
    bool oneTime = false;

    void Describe(Fields& f);
};

/// What the store sells: every product, in the order of their numbers.
class StoreCatalog : public DataAsset {
public:
    std::vector<StoreListing> listings;

    /// Throws when there is none.
    const StoreListing& Listing(std::string_view name) const;
    /// The list that the store is started with.
    std::vector<StoreProduct> Products() const;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
