/*
 * Holds the store's price list and turns it into the products that IAPController starts the store
 * with. Validate makes each listing's place equal its product's number, and Listing relies on that
 * to index without searching.
 */
#include "shop/purchase/StoreCatalog.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"

namespace vx {

VX_REGISTER(StoreCatalog);

void StoreListing::Describe(Fields& f) {
    f.Require("product", product);
    f.Require("price", price);
    f.Require("title", title);
    f.Require("icon", icon);
    f.Add("oneTime", oneTime);
}

void StoreCatalog::Describe(Fields& f) {
    f.Require("listings", listings);
}

void StoreCatalog::Validate() const {
    const auto members = EnumMembers<ShopProductNames>();
    // The count is tested first because the loop indexes `listings` by enum number; map_2, number
    // 8, must stand in listings[8].
    Expect(listings.size() == members.size(), "expected {} listings, found {}", members.size(), listings.size());
    for (const auto& [name, number] : members) {
        Expect(static_cast<int>(listings[number].product) == number, "listing {} must be {}", number, name);
        Expect(listings[number].price > 0, "{} has no price", name);
    }
}

const StoreListing& StoreCatalog::Listing(std::string_view name) const {
    const auto product = ParseEnum<ShopProductNames>(name);
    Expect(product.has_value(), "there is no product \"{}\"", name);
    return listings.at(static_cast<std::size_t>(*product));
}

std::vector<StoreProduct> StoreCatalog::Products() const {
    std::vector<StoreProduct> products;
    for (const StoreListing& listing : listings) {
        const std::string name(EnumName(listing.product));
        // The enum name is the key that IAPController::GetStoreProduct searches for; the longer id
        // for map_2 is the application identifier followed by ".map_2".
        products.push_back(
            {name, fmt::format("{}.{}", Platform::APPLICATION_IDENTIFIER, name), listing.price, listing.oneTime});
    }
    return products;
}

}  // namespace vx
