/*
 * Runs the purchase shop: four tabs of sections, timers that tick while the screen exists, and
 * buttons that sell for money or diamonds. Enabling the screen picks the products for the player's
 * progress, opens the first tab and disables what the diamonds do not cover. A money purchase
 * hands IAPController a callback that grants the goods and then updates the sections, while a
 * diamond purchase checks the balance, pays, grants and saves within the click. Sections are shown
 * and hidden by their index, so the order of the panel lists is part of the logic.
 */
#include "shop/screens/ShopIAPScreen.h"

#include <fmt/format.h>

#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/offers/AppleOffer.h"
#include "shop/offers/AppleSale.h"
#include "shop/offers/UserOfferPopup.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "shop/purchase/IAPController.h"
#include "shop/purchase/IAPPriceText.h"
#include "shop/screens/GiftItemPanel.h"
#include "shop/screens/GiftItemTimerPanel.h"
#include "shop/screens/PackTimerPanel.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(ShopIAPScreen);

namespace {

using enum ShopProductNames;

constexpr int PACKS = 6;
// The item tab's first section plus one for each of the six packs, so that section i, from 1 to 6,
// belongs to pack i.
constexpr int HOLIDAY_SECTIONS = 7;

// Pack numbers start at 1, so pack n is entry n - 1 here and in the tables below. The goods must
// keep the same order as the products, or a buyer pays for one pack and receives another.
constexpr ShopProductNames HOLIDAY_PRODUCTS[PACKS]{snowy_starter, winter_festival, Merry_Christmas,
                                                   holy_night,    frosty,          christmas_legend};
/// Food, dice and coins of each holiday pack, as the shop sells them.
constexpr ShopGood HOLIDAY_PACKS[PACKS][3]{
    {ShopGood::Food(650), ShopGood::Item(200, 20), ShopGood::Coin(325)},
    {ShopGood::Food(1400), ShopGood::Item(200, 45), ShopGood::Coin(700)},
    {ShopGood::Food(4000), ShopGood::Item(200, 120), ShopGood::Coin(2000)},
    {ShopGood::Food(8500), ShopGood::Item(200, 250), ShopGood::Coin(4250)},
    {ShopGood::Food(17500), ShopGood::Item(200, 600), ShopGood::Coin(8750)},
    {ShopGood::Food(37500), ShopGood::Item(200, 1500), ShopGood::Coin(18750)},
};
constexpr ShopProductNames DIAMOND_PRODUCTS[PACKS]{diamond_1, diamond_2, diamond_3, diamond_4, diamond_5, diamond_6};
constexpr int DIAMOND_PACKS[PACKS]{65, 140, 400, 850, 1750, 3750};
constexpr ShopProductNames APPLE_PRODUCTS[PACKS]{apple_1, apple_2, apple_3, apple_4, apple_5, apple_6};
constexpr int APPLE_PACKS[PACKS]{650, 1400, 4000, 8500, 17500, 37500};
// Entry i is sold for coinPrices[i] diamonds, which comes from the screen's fields, so the two
// lists must stay in the same order.
constexpr int COIN_PACKS[PACKS]{100, 250, 550, 1200, 3000, 5600};
constexpr ShopGood SUPER_BOX[]{ShopGood::Item(134, 10), ShopGood::Item(135, 5), ShopGood::Item(136, 2)};

// Takes a pack number from 1 to 6 and does not check it; 0 would read before the table.
bool OwnsHoliday(int pack) {
    return IAPController::Instance()->Owns(HOLIDAY_PRODUCTS[pack - 1]);
}

// A missing tracker is skipped, so a purchase does not depend on analytics being there.
void SetShopPlacement() {
    if (const auto tracker = FirebaseManager::Instance()) tracker->PlacementIAP = FirebaseManager::DEFAULT_PLACEMENT;
}

/// What was paid in diamonds must not wait for the next battle to be saved.
void SaveNow() {
    if (const auto saves = DataRuntimeManager::Instance()) saves->SaveDataRuntime();
}

}  // namespace

void ShopIAPScreen::Describe(Fields& f) {
    BaseScreen::Describe(f);
    f.Require("removeAdsPopup", removeAdsPopup);
    f.Require("appleSale", appleSale);
    f.Add("superBoxPrice", superBoxPrice);
    f.Add("coinPrices", coinPrices);
    f.Require("shopToggle", shopToggle);
    f.Require("luckyBoxToggle", luckyBoxToggle);
    f.Require("itemToggle", itemToggle);
    f.Require("diamondToggle", diamondToggle);
    f.Require("dot", dot);
    f.Require("scrollRect", scrollRect);
    f.Require("saleTabBtn", saleTabBtn);
    f.Require("boxTabBtn", boxTabBtn);
    f.Require("itemTabBtn", itemTabBtn);
    f.Require("currencyTabBtn", currencyTabBtn);
    f.Require("superBoxBtn", superBoxBtn);
    f.Require("coinBtns", coinBtns);
    f.Require("superBoxBlur", superBoxBlur);
    f.Require("coinBlurs", coinBlurs);
    f.Require("superBoxPriceTxt", superBoxPriceTxt);
    f.Require("coinTxts", coinTxts);
    f.Require("supplySaleTxt", supplySaleTxt);
    f.Require("shopPanels", shopPanels);
    f.Add("boxPanels", boxPanels);
    f.Require("chestPanels", chestPanels);
    f.Require("timerPanels", timerPanels);
    f.Require("itemPanels", itemPanels);
    f.Require("diamondPanels", diamondPanels);
    f.Require("PackTimerPanel", packTimerPanel);
    f.Require("lunarPriceText", lunarPriceText);
    f.Require("silverPriceText", silverPriceText);
    f.Require("goldPriceText", goldPriceText);
    f.Require("diamondPriceText", diamondPriceText);

    f.Operation("OnClick_Shop", this, &ShopIAPScreen::OnClick_Shop);
    f.Operation("OnClick_LuckyBox", this, &ShopIAPScreen::OnClick_LuckyBox);
    f.Operation("OnClick_Item", this, &ShopIAPScreen::OnClick_Item);
    f.Operation("OnClick_Diamond", this, &ShopIAPScreen::OnClick_Diamond);
    f.Operation("OnClick_RemoveAdsPack", this, &ShopIAPScreen::OnClick_RemoveAdsPack);
    f.Operation("OnClick_Upgrade", this, &ShopIAPScreen::OnClick_Upgrade);
    f.Operation("OnClick_Bag", this, &ShopIAPScreen::OnClick_Bag);
    f.Operation("OnClick_Back", this, &ShopIAPScreen::OnClick_Back);
    f.Operation("OnClick_BuyStarterPack", this, &ShopIAPScreen::OnClick_BuyStarterPack);
    f.Operation("OnClick_BuySupplyPack", this, &ShopIAPScreen::OnClick_BuySupplyPack);
    f.Operation("OnClick_BuyMap2Pack", this, &ShopIAPScreen::OnClick_BuyMap2Pack);
    f.Operation("OnClick_BuyMap3Pack", this, &ShopIAPScreen::OnClick_BuyMap3Pack);
    f.Operation("OnClick_BuyMap4Pack", this, &ShopIAPScreen::OnClick_BuyMap4Pack);
    f.Operation("OnClick_BuyLunarPack", this, &ShopIAPScreen::OnClick_BuyLunarPack);
    f.Operation("OnClick_BuySupplySilver", this, &ShopIAPScreen::OnClick_BuySupplySilver);
    f.Operation("OnClick_BuySupplyGold", this, &ShopIAPScreen::OnClick_BuySupplyGold);
    f.Operation("OnClick_BuySupplyDiamond", this, &ShopIAPScreen::OnClick_BuySupplyDiamond);
    f.Operation("OnClick_BuyBallMaster", this, &ShopIAPScreen::OnClick_BuyBallMaster);
    // A button binds these with the pack's number, 1 to 6.
    f.Operation("OnClick_BuyXmas", this, &ShopIAPScreen::OnClick_BuyXmas);
    f.Operation("OnClick_BuyDiamond", this, &ShopIAPScreen::OnClick_BuyDiamond);
    f.Operation("OnClick_BuyApple", this, &ShopIAPScreen::OnClick_BuyApple);
    f.Operation("OnClick_BuyCoin", this, &ShopIAPScreen::OnClick_BuyCoin);
    f.Operation("OnClick_BuyAppleSale", this, &ShopIAPScreen::OnClick_BuyAppleSale);
    f.Operation("OnClick_BuySuperBoxPack", this, &ShopIAPScreen::OnClick_BuySuperBoxPack);
}

void ShopIAPScreen::Validate() const {
    // OnEnable, UpdateShopBtn and OnClick_BuyCoin index these lists by pack without checking, so a
    // shorter list would be read past its end.
    Expect(
        coinPrices.size() == PACKS && coinBtns.size() == PACKS && coinBlurs.size() == PACKS && coinTxts.size() == PACKS,
        "the shop sells {} coin packs", PACKS);
    // With a price of 0 the balance checks would pass for a player without diamonds and the goods
    // would cost nothing.
    Expect(superBoxPrice > 0 && std::ranges::all_of(coinPrices, [](int price) { return price > 0; }),
           "the super box and the coin packs need their diamond prices");
    // SILVER + 2 is the index of the last section that SetPanel treats specially, so the list must
    // be longer than that.
    Expect(shopPanels.size() > SILVER + 2, "the sale tab needs its sections up to the diamond pack");
    Expect(itemPanels.size() >= HOLIDAY_SECTIONS, "the item tab needs its six holiday sections after the first");
    // The tutorial methods take the first timer panel without a check, which is why the list may
    // not be empty.
    Expect(chestPanels.size() >= 2 && !timerPanels.empty(), "the box tab needs the legend, rare and common boxes");
}

// The timers start here and not in OnEnable, so opening the shop again does not register them
// twice. OnDestroy is the counterpart.
void ShopIAPScreen::OnCreate() {
    AddTimerEvent();
}

void ShopIAPScreen::OnDestroy() {
    RemoveTimerEvent();
}

void ShopIAPScreen::AddTimerEvent() {
    for (const Ref<GiftItemTimerPanel>& timer : timerPanels) timer->AddEvent();
    packTimerPanel->AddEvent();
}

void ShopIAPScreen::RemoveTimerEvent() {
    for (const Ref<GiftItemTimerPanel>& timer : timerPanels) {
        // The panels may already be gone when the screen is destroyed, so each reference is tested
        // here, unlike in AddTimerEvent.
        if (timer) timer->RemoveEvent();
    }
    if (packTimerPanel) packTimerPanel->RemoveEvent();
}

void ShopIAPScreen::OnEnable() {
    BaseScreen::OnEnable();
    UpdatePackSale();
    supplyPackStr = packTimerPanel->SupplyStatus() == 1 ? supply_sale2 : supply_sale1;
    // Both prices are fetched once per opening and kept as text, so OnUpdate can switch between
    // them without asking the store each time.
    supplySale1Price = IAPController::Instance()->GetLocalizedPrice(supply_sale1);
    supplySale2Price = IAPController::Instance()->GetLocalizedPrice(supply_sale2);
    SelectTab(0);
    superBoxPriceTxt->SetText(fmt::format("{}<sprite=0>", superBoxPrice));
    for (int i = 0; i < PACKS; ++i) coinTxts[i]->SetText(fmt::format("{}<sprite=0>", coinPrices[i]));
    UpdateShopBtn();
}

// The supply timer can flip its status while the shop is open. Setting the product and the price
// text from the same reading keeps what OnClick_BuySupplyPack buys in step with what the player
// sees.
void ShopIAPScreen::OnUpdate() {
    const bool isOnSale = packTimerPanel->SupplyStatus() != 0;
    supplyPackStr = isOnSale ? supply_sale2 : supply_sale1;
    supplySaleTxt->SetText(isOnSale ? supplySale2Price : supplySale1Price);
}

// Asking also sets the dot: it is left on when at least one timer panel has a free open and off
// otherwise, so the result matches what is shown.
bool ShopIAPScreen::HasDot() {
    dot->SetActive(true);
    if (std::ranges::any_of(timerPanels, [](const auto& timer) { return timer->canOpenFree; })) return true;
    dot->SetActive(false);
    return false;
}

// Called after purchases, since new goods or a changed diamond balance can alter what the boxes
// show and which buttons can be pressed.
void ShopIAPScreen::RefreshChest() {
    for (const Ref<GiftItemPanel>& chest : chestPanels) chest->UpdateInfo();
    for (const Ref<GiftItemTimerPanel>& timer : timerPanels) timer->RefreshButon();
    UpdateShopBtn();
}

void ShopIAPScreen::UpdateShopBtn() {
    const int diamonds = UserData().Diamond();
    // The button and its blur are opposites, and an exact balance is enough: at a price of 80, a
    // player with 80 diamonds can buy, while one with 79 sees the blur.
    const auto show = [diamonds](Button& button, Object& blur, int price) {
        button.SetInteractable(diamonds >= price);
        blur.SetActive(diamonds < price);
    };
    show(*superBoxBtn, *superBoxBlur, superBoxPrice);
    for (int i = 0; i < PACKS; ++i) show(*coinBtns[i], *coinBlurs[i], coinPrices[i]);
}

void ShopIAPScreen::UpdatePackSale() {
    // The row for the player's world is kept in `products`, and the lunar, silver, gold and
    // diamond buttons buy from that same row. Labels and purchases therefore agree until the next
    // time the screen is enabled.
    products = ProgressPrices::SHOP[ProgressPrices::IntroWorld()];
    RelabelPrice(*lunarPriceText, products.lunar);
    RelabelPrice(*silverPriceText, products.silver);
    RelabelPrice(*goldPriceText, products.gold);
    RelabelPrice(*diamondPriceText, products.diamond);
}

void ShopIAPScreen::SelectTab(int tab) {
    SetToggles(tab);
    SetPanel(tab);
}

// The open tab's button is disabled and its highlight shown. Both arrays follow the tab numbers
// used by SetPanel: 0 sale, 1 boxes, 2 items, 3 currency; reordering one alone would light the
// wrong tab.
void ShopIAPScreen::SetToggles(int toggleId) {
    Object* const highlights[]{shopToggle.Get(), luckyBoxToggle.Get(), itemToggle.Get(), diamondToggle.Get()};
    Button* const buttons[]{saleTabBtn.Get(), boxTabBtn.Get(), itemTabBtn.Get(), currencyTabBtn.Get()};
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->SetInteractable(i != toggleId);
        highlights[i]->SetActive(i == toggleId);
    }
}

// Sets the sections of all four tabs, not only those of the chosen one, so nothing from the
// previous tab stays visible. Ownership and progress are read at this moment; a purchase made
// while the tab is open hides its section through HideSection instead.
void ShopIAPScreen::SetPanel(int panelId) {
    scrollRect->ScrollToTop();
    const IAPController& store = *IAPController::Instance();
    const int badges = static_cast<int>(BagData().badges.size());
    const bool isSale = panelId == 0;
    for (int i = 0; i < std::ssize(shopPanels); ++i) {
        // Starts as the tab test and is only narrowed by the cases below, so no case can show a
        // section on another tab.
        bool isShown = isSale;
        switch (i) {
            case STARTER: isShown &= !store.StarterPurchased(); break;
            case REMOVE_ADS: isShown &= !store.AdsRemoved(); break;
            // Each map pack needs one badge more than the one before: with 2 badges the packs for
            // maps 2 and 3 can show, and the one for map 4 stays hidden until the third.
            case MAP_2: isShown &= !store.Map2Purchased() && badges >= 1; break;
            case MAP_3: isShown &= !store.Map3Purchased() && badges >= 2; break;
            case MAP_4: isShown &= !store.Map4Purchased() && badges >= 3; break;
            case LUNAR: isShown &= !store.LunarPurchased(); break;
            case SILVER:
            case SILVER + 1:
            case SILVER + 2: {
                // Turns the section into a map number: SILVER gives 1, SILVER + 1 gives 2 and
                // SILVER + 2 gives 3. A map without a record counts as not completed, so its
                // section stays hidden.
                const auto map = WorldData().listMapDataRuntime.Find(i - SILVER + 1);
                isShown &= map && map->completeIntroMap;
                break;
            }
            default: break;
        }
        shopPanels[i]->SetActive(isShown);
    }
    for (const Ref<GiftItemTimerPanel>& timer : timerPanels) timer->SetActive(panelId == 1);
    for (const Ref<GiftItemPanel>& chest : chestPanels) chest->SetActive(panelId == 1);
    for (const Ref<Object>& box : boxPanels) box->SetActive(panelId == 1);
    const auto& events = packTimerPanel->eventPacks;
    for (int i = 0; i < std::ssize(itemPanels); ++i) {
        bool isShown = panelId == 2;
        // Section 0 and those from 7 on depend on the tab alone. Section 3 shows pack 3, which is
        // product entry 2 and event entry 2, if it is not owned and its event is running. The size
        // test must come before the lookup because Validate sets no minimum for eventPacks; a pack
        // without an event stays hidden.
        if (i >= 1 && i < HOLIDAY_SECTIONS) {
            isShown &= !OwnsHoliday(i) && i - 1 < std::ssize(events) && events[i - 1].HasEvent();
        }
        itemPanels[i]->SetActive(isShown);
    }
    for (const Ref<Object>& section : diamondPanels) section->SetActive(panelId == 3);
}

// A place outside the list is ignored. The hiding lasts until SetPanel runs again and decides from
// the recorded purchases.
void ShopIAPScreen::HideSection(const std::vector<Ref<Object>>& sections, int place) {
    if (place >= 0 && place < std::ssize(sections)) sections[place]->SetActive(false);
}

void ShopIAPScreen::HideRemoveAdsPack() {
    HideSection(shopPanels, REMOVE_ADS);
}

// The pack number serves directly as the index, because the section at 0 belongs to no holiday
// pack.
void ShopIAPScreen::HideHolidayPack(int pack) {
    HideSection(itemPanels, pack);
}

void ShopIAPScreen::ShowTutBoxTab(Action otherAction) {
    GuiManager::Instance()->tutBase->Show(*boxTabBtn, std::move(otherAction));
    // Sets only the flag, which also makes HasDot light the dot; the stored count and due date are
    // not touched here.
    timerPanels.front()->SetOpenFree(true);
}

void ShopIAPScreen::ShowTutBoxOpen(Action otherAction) {
    GuiManager::Instance()->tutBase->Show(*timerPanels.front()->adsButton, std::move(otherAction));
}

void ShopIAPScreen::OnClick_RemoveAdsPack() {
    removeAdsPopup->Init(false);
}

void ShopIAPScreen::OnClick_Upgrade() {
    AudioManager::Instance()->PlaySoundBtnUpgrade();
    GuiManager::Instance()->ShowUpgradeScreen();
}

void ShopIAPScreen::OnClick_Bag() {
    AudioManager::Instance()->PlaySoundBtnClick();
    GuiManager::Instance()->ShowBagScreen();
}

void ShopIAPScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
    AudioManager::Instance()->PlaySoundBtnClose();
}

// The callback copies the span, which is a pointer and a length, not the goods themselves. They
// must still exist when the store answers, so pass tables that live as long as the program and not
// a local array. With `setsPlacement` false, the tracker keeps the placement it already had.
void ShopIAPScreen::Buy(ShopProductNames product, bool setsPlacement, std::span<const ShopGood> goods, Action then) {
    if (setsPlacement) SetShopPlacement();
    IAPController::Instance()->BuyPackage(product, Guard([goods, then = std::move(then)] {
                                              GrantAndShow(goods);
                                              Call(then);
                                          }));
}

void ShopIAPScreen::OnClick_BuyStarterPack() {
    Buy(starter_pack, true, ShopPacks::STARTER, [this] {
        HideSection(shopPanels, STARTER);
        RefreshChest();
    });
}

void ShopIAPScreen::OnClick_BuySupplyPack() {
    SetShopPlacement();
    // Buys whichever supply product OnUpdate chose last, so the sale status at the click decides,
    // even if the sale ends before the store answers.
    IAPController::Instance()->BuyPackage(supplyPackStr, Guard([this] {
                                              const auto rows = GrantGoods(ShopPacks::SUPPLY);
                                              std::vector<CollectRewardPopup::Item> shown;
                                              // The whole pack is granted above, but only the rows
                                              // listed in SUPPLY_ROWS are shown, in that order. An
                                              // index beyond the granted rows throws, and by then
                                              // the goods have been given.
                                              for (const int row : ShopPacks::SUPPLY_ROWS) {
                                                  shown.push_back(rows.at(static_cast<std::size_t>(row)));
                                              }
                                              ShowRewards(shown);
                                              RefreshChest();
                                          }));
}

void ShopIAPScreen::OnClick_BuyMap2Pack() {
    Buy(map_2, true, ShopPacks::MAP_2, [this] { HideSection(shopPanels, MAP_2); });
}

void ShopIAPScreen::OnClick_BuyMap3Pack() {
    Buy(map_3, true, ShopPacks::MAP_3, [this] { HideSection(shopPanels, MAP_3); });
}

void ShopIAPScreen::OnClick_BuyMap4Pack() {
    Buy(map_4, true, ShopPacks::MAP_4, [this] { HideSection(shopPanels, MAP_4); });
}

void ShopIAPScreen::OnClick_BuyLunarPack() {
    Buy(products.lunar, false, ShopPacks::LUNAR, [this] { HideSection(shopPanels, LUNAR); });
}

// No follow-up hides this section, nor the gold and diamond ones: SetPanel shows them by map
// progress and not by ownership, so they stay on offer after a purchase.
void ShopIAPScreen::OnClick_BuySupplySilver() {
    Buy(products.silver, false, ShopPacks::SILVER);
}

void ShopIAPScreen::OnClick_BuySupplyGold() {
    Buy(products.gold, false, ShopPacks::GOLD);
}

void ShopIAPScreen::OnClick_BuySupplyDiamond() {
    Buy(products.diamond, false, ShopPacks::DIAMOND);
}

void ShopIAPScreen::OnClick_BuyBallMaster() {
    Buy(ball_master_pack, false, ShopPacks::BALL_MASTER);
}

void ShopIAPScreen::OnClick_BuyXmas(int pack) {
    // The number comes from the button's binding, and one outside 1 to 6 does nothing. Pack 2
    // sells winter_festival with 1400 food, 45 of item 200 and 700 coins.
    if (pack < 1 || pack > PACKS) return;
    Buy(HOLIDAY_PRODUCTS[pack - 1], false, HOLIDAY_PACKS[pack - 1], [this, pack] {
        HideHolidayPack(pack);
        RefreshChest();
    });
}

void ShopIAPScreen::OnClick_BuyDiamond(int pack) {
    if (pack < 1 || pack > PACKS) return;
    // A local array, so this does not go through Buy: the callback captures the array itself and
    // owns a copy that outlives this call. Pack 3 gives 400 diamonds.
    const ShopGood goods[]{ShopGood::Diamond(DIAMOND_PACKS[pack - 1])};
    SetShopPlacement();
    IAPController::Instance()->BuyPackage(DIAMOND_PRODUCTS[pack - 1], Guard([this, goods] {
                                              GrantAndShow(goods);
                                              RefreshChest();
                                          }));
}

void ShopIAPScreen::OnClick_BuyApple(int pack) {
    if (pack < 1 || pack > PACKS) return;
    // Captured by copy for the same reason as in OnClick_BuyDiamond. Pack 1 gives 650 food.
    const ShopGood goods[]{ShopGood::Food(APPLE_PACKS[pack - 1])};
    SetShopPlacement();
    IAPController::Instance()->BuyPackage(APPLE_PRODUCTS[pack - 1], Guard([this, goods] {
                                              GrantAndShow(goods);
                                              RefreshChest();
                                          }));
}

void ShopIAPScreen::OnClick_BuyAppleSale() {
    const AppleOffer* offer = UserOfferPopupGroup::FoodOffer();
    if (!offer) return;
    // Read once, so that the price key and the amount of food come from the same pack even if the
    // stored one changes while the purchase is under way.
    const int k = AppleOffer::StoredPack();
    SetShopPlacement();
    IAPController::Instance()->BuyPackage(offer->salePriceKeys.at(static_cast<std::size_t>(k)),
                                          Guard([this, food = offer->FoodOf(k)] {
                                              const ShopGood goods[]{ShopGood::Food(food)};
                                              GrantAndShow(goods);
                                              // Set before UpdateUI, so that the sale panel is
                                              // updated with the purchase already recorded.
                                              UserData().hasBuyAppleSale = true;
                                              appleSale->UpdateUI();
                                              RefreshChest();
                                          }));
}

void ShopIAPScreen::OnClick_BuySuperBoxPack() {
    // The balance is tested again here and does not rely on the button having been disabled, since
    // UpdateShopBtn runs only at certain moments.
    if (UserData().Diamond() < superBoxPrice) return;
    const auto rows = GrantGoods(SUPER_BOX);
    UserData().AddDiamond(-superBoxPrice, "Super_Box");
    // Saved after both the grant and the payment, so that the two go into the same save.
    SaveNow();
    ShowRewards(rows);
    RefreshChest();
}

void ShopIAPScreen::OnClick_BuyCoin(int pack) {
    if (pack < 1 || pack > PACKS) return;
    // Pack 2 costs coinPrices[1] diamonds, gives 250 coins and is booked as "Coin_Pack_2".
    const int price = coinPrices[pack - 1];
    if (UserData().Diamond() < price) return;
    UserData().AddDiamond(-price, fmt::format("Coin_Pack_{}", pack));
    const ShopGood goods[]{ShopGood::Coin(COIN_PACKS[pack - 1])};
    GrantAndShow(goods);
    // Must stay below the grant: saving straight after the payment could store the lost diamonds
    // without the coins.
    SaveNow();
    RefreshChest();
}

}  // namespace vx
