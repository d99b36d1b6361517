#pragma once

#include <span>
#include <string>
#include <vector>

#include "shop/ProgressPrices.h"
#include "shop/ShopGoods.h"
#include "ui/BaseScreen.h"

namespace vx {

class AppleSale;
class Button;
class GiftItemPanel;
class GiftItemTimerPanel;
class IAPPriceText;
class Label;
class PackTimerPanel;
class ScrollView;
class UserOfferPopup;

/// The purchase shop: real-money packs, goods priced in diamonds, the lucky boxes and the timed packs, in four tabs.
/// It is created with the gameplay scene and never destroyed, since the bag, the offers and the bars use it hidden.
class ShopIAPScreen : public BaseScreen {
public:
    /// Places in `shopPanels`.
    enum SaleSection { STARTER = 0, REMOVE_ADS = 1, MAP_2 = 3, MAP_3 = 4, MAP_4 = 5, LUNAR = 6, SILVER = 7 };

    Ref<UserOfferPopup> removeAdsPopup;
    Ref<AppleSale> appleSale;
    int superBoxPrice = 0;
    std::vector<int> coinPrices;
    /// The highlights of tabs 0 to 3.
    Ref<Object> shopToggle, luckyBoxToggle, itemToggle, diamondToggle;
    Ref<Button> saleTabBtn, boxTabBtn, itemTabBtn, currencyTabBtn;
    Ref<Object> dot;
    Ref<ScrollView> scrollRect;
    Ref<Button> superBoxBtn;
    std::vector<Ref<Button>> coinBtns;
    Ref<Object> superBoxBlur;
    std::vector<Ref<Object>> coinBlurs;
    Ref<Label> superBoxPriceTxt;
    std::vector<Ref<Label>> coinTxts;
    Ref<Label> supplySaleTxt;
    std::vector<Ref<Object>> shopPanels;
    std::vector<Ref<Object>> boxPanels;
    /// The legend box's card, then the rare box's.
    std::vector<Ref<GiftItemPanel>> chestPanels;
    /// The common box's card first.
    std::vector<Ref<GiftItemTimerPanel>> timerPanels;
    std::vector<Ref<Object>> itemPanels;
    std::vector<Ref<Object>> diamondPanels;
    Ref<PackTimerPanel> packTimerPanel;
    ShopProductNames supplyPackStr = ShopProductNames::supply_sale1;
    std::string supplySale1Price;
    std::string supplySale2Price;
    ProgressProducts products = ProgressPrices::SHOP[0];
    Ref<IAPPriceText> lunarPriceText;
    Ref<IAPPriceText> silverPriceText;
    Ref<IAPPriceText> goldPriceText;
    Ref<IAPPriceText> diamondPriceText;

    /// Whether a box can be opened for free now; the dot shows as much.
    bool HasDot();
    void RefreshChest();
    void HideRemoveAdsPack();
    /// Hides holiday pack 1 to 6 once bought.
    void HideHolidayPack(int pack);
    void ShowTutBoxTab(Action otherAction);
    void ShowTutBoxOpen(Action otherAction);
    void UpdateShopBtn();
    void UpdatePackSale();
    void SetToggles(int toggleId);
    void SetPanel(int panelId);

    void OnClick_Shop() { SelectTab(0); }
    void OnClick_LuckyBox() { SelectTab(1); }
    void OnClick_Item() { SelectTab(2); }
    void OnClick_Diamond() { SelectTab(3); }
    void OnClick_RemoveAdsPack();
    void OnClick_Upgrade();
    void OnClick_Bag();
    void OnClick_Back();

    void OnClick_BuyStarterPack();
    void OnClick_BuySupplyPack();
    void OnClick_BuyMap2Pack();
    void OnClick_BuyMap3Pack();
    void OnClick_BuyMap4Pack();
    void OnClick_BuyLunarPack();
    void OnClick_BuySupplySilver();
    void OnClick_BuySupplyGold();
    void OnClick_BuySupplyDiamond();
    void OnClick_BuyBallMaster();
    void OnClick_BuyXmas(int pack);
    void OnClick_BuyDiamond(int pack);
    void OnClick_BuyApple(int pack);
    void OnClick_BuyAppleSale();
    void OnClick_BuySuperBoxPack();
    void OnClick_BuyCoin(int pack);

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnUpdate() override;

    void SelectTab(int tab);
    void AddTimerEvent();
    void RemoveTimerEvent();
    /// Buys a product and, once paid, grants the goods, shows them and runs `then`.
    void Buy(ShopProductNames product, bool setsPlacement, std::span<const ShopGood> goods, Action then = {});
    void HideSection(const std::vector<Ref<Object>>& sections, int place);
};

}  // namespace vx
