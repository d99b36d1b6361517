#pragma once

#include "core/data/ShopDatasSO.h"
#include "ui/BaseScreen.h"

namespace vx {

class LocalizationData;
class ShopItemPanel;

/// A shopkeeper's wares: up to five shelves of offers, filled from the shop's data when it opens.
class ShopScreen : public BaseScreen {
public:
    Ref<ShopItemPanel> foodPack;
    Ref<ShopItemPanel> diamondPack;
    Ref<ShopItemPanel> itemPack;
    Ref<ShopItemPanel> equipmentPack;
    /// Nothing fills it: eggs are sold as items.
    Ref<ShopItemPanel> eggPack;
    Asset<LocalizationData> localizeNotHaveEnoughGold;

    void InitShop(const ShopItemDataSO& shopItemData);
    void Refresh();
    /// Points the tutorial's hand at the buy button of one offer; `onClose` runs once when the screen is next hidden.
    void ShowTutBuy(Action onClose, Action onClickBuyBike, BagAssetType targetType, int targetIndex);
    void SetAllUnAvaliable();
    void OnClick_Back();

    void Describe(Fields& f) override;

private:
    void OnDisable() override;
    ShopItemPanel* PanelOf(BagAssetType type) const;

    Action _onClose;
};

}  // namespace vx
