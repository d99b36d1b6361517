#pragma once

#include <span>

#include "shop/ProgressPrices.h"
#include "shop/ShopGoods.h"
#include "ui/BasePopup.h"

namespace vx {

class GameEventData;
class UserOfferSale;

/// An offer outside the shop. Its buttons buy packs and grant them once the store reports the payment; a popup of
/// the open-offer chain moves the chain on when it is closed or its chained pack is bought.
class UserOfferPopup : public BasePopup {
public:
    bool isOpenOffer = false;
    Ref<UserOfferSale> userOfferSale;
    /// A food offer or a holiday offer.
    Ref<GameEventData> specialGameEvent;
    ProgressProducts products = ProgressPrices::POPUPS[0];

    /// Shows it, from the chain or not.
    void Init(bool isOpenOffer);
    /// Chooses the progress-priced products that its buttons buy.
    void UpdatePackSale();

    void OnClick_Close();
    void OnClick_Reoffer_Close();
    void OnClick_BuyStarterPack();
    void OnClick_RemoveAdsPack();
    void OnClick_BuySupplyPack();
    void OnClick_BuyMasterBallPack();
    void OnClick_BuyMap2Pack() { BuyChained(ShopProductNames::map_2, ShopPacks::MAP_2); }
    void OnClick_BuyMap3Pack() { BuyChained(ShopProductNames::map_3, ShopPacks::MAP_3); }
    void OnClick_BuyMap4Pack() { BuyChained(ShopProductNames::map_4, ShopPacks::MAP_4); }
    void OnClick_BuyLunarPack() { Buy(products.lunar, ShopPacks::LUNAR); }
    void OnClick_BuySupplySilver() { Buy(products.silver, ShopPacks::SILVER); }
    void OnClick_BuySupplyGold() { Buy(products.gold, ShopPacks::GOLD); }
    void OnClick_BuySupplyDiamond() { Buy(products.diamond, ShopPacks::DIAMOND); }
    void OnClick_BuyApplePack();
    void OnClick_BuyNoelPack();
    void OnClick_OpenLuckyBox();

    void Describe(Fields& f) override;

private:
    /// Without the placement, as the progress-priced packs are reported.
    void Buy(ShopProductNames product, std::span<const ShopGood> goods);
    /// With the placement "Offer"; when the popup is chained, the chain goes on after the grant.
    void BuyChained(ShopProductNames product, std::span<const ShopGood> goods);
    void Purchase(ShopProductNames product, Action grant);
    /// Closes, and goes on with the chain when this popup is part of it.
    void CloseAndChain(bool isChaining);
};

}  // namespace vx
