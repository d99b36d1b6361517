#pragma once

#include "core/template/Singleton.h"
#include "engine/assets/Asset.h"
#include "platform/services/Store.h"
#include "shop/purchase/ShopProductNames.h"

namespace vx {

class StoreCatalog;
class WaitAdsScreen;

/// The one way to a real-money purchase. It grants nothing: the caller does that in its callback. It outlives scene
/// loads.
class IAPController : public Singleton<IAPController> {
public:
    Ref<WaitAdsScreen> waitScreen;
    Ref<Object> PurchaseFailedPopup;
    Asset<StoreCatalog> catalog;

    /// Starts the store and returns at once.
    void Init();
    /// Until the store has started this is false, and so is everything about ownership.
    bool HasProducts() const { return _shopProducts && !_shopProducts->empty(); }
    /// By the name of a ShopProductNames member. Null, or empty, for a product that the store does not list.
    const StoreProduct* GetStoreProduct(std::string_view packageid) const;
    std::string GetPackageName(std::string_view packageid) const;
    std::string GetLocalizedPrice(std::string_view packageName) const;
    std::string GetLocalizedPrice(ShopProductNames product) const;

    /// Covers the game until the store answers. After a payment it runs `completed` and saves; otherwise it shows the
    /// failure popup. It is ignored while another purchase is pending.
    void BuyPackage(int packageID, Action completed);
    void BuyPackage(ShopProductNames product, Action completed) {
        BuyPackage(static_cast<int>(product), std::move(completed));
    }

    bool Owns(ShopProductNames product) const;
    bool AdsRemoved() const { return Owns(ShopProductNames::remove_ads); }
    bool StarterPurchased() const { return Owns(ShopProductNames::starter_pack); }
    bool Map2Purchased() const { return Owns(ShopProductNames::map_2); }
    bool Map3Purchased() const { return Owns(ShopProductNames::map_3); }
    bool Map4Purchased() const { return Owns(ShopProductNames::map_4); }
    /// At any of its four prices.
    bool LunarPurchased() const;
    bool xmas1() const { return Owns(ShopProductNames::snowy_starter); }
    bool xmas2() const { return Owns(ShopProductNames::winter_festival); }
    bool xmas3() const { return Owns(ShopProductNames::Merry_Christmas); }
    bool xmas4() const { return Owns(ShopProductNames::holy_night); }
    bool xmas5() const { return Owns(ShopProductNames::frosty); }
    bool xmas6() const { return Owns(ShopProductNames::christmas_legend); }

    void Describe(Fields& f) override;

private:
    void OnCreatedSingleton() override { GetObject().Persist(); }
    void InitializeResult(StoreStatus status, const std::string& message, Store::Products products);
    void ProductBoughtCallback(StoreStatus status, const std::string& message, const StoreProduct& product);

    Action _completedCallback;
    bool _isBuying = false;
    bool _initializationInProgress = false;
    Store::Products _shopProducts;
};

}  // namespace vx
