/*
 * Handles the buttons of the offer popups: each purchase names a product and a grant callback, and
 * Purchase hands both to the store controller. The callback grants the goods, shows the rewards,
 * closes the popup and refreshes whatever shop or dice board display depends on them. Popups of
 * the open-offer chain go through CloseAndChain, which advances the group's counter and asks it
 * for the next offer. Food and holiday packs take their product and amounts from the attached
 * GameEventData.
 */
#include "shop/offers/UserOfferPopup.h"

#include "base/Format.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/diceboard/MonopolyGUI.h"
#include "minigames/diceboard/MonopolyGameHandler.h"
#include "minigames/diceboard/MonopolyMainScreen.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/offers/AppleOffer.h"
#include "shop/offers/AppleSale.h"
#include "shop/offers/NoelEvent.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "shop/offers/UserOfferSale.h"
#include "shop/purchase/IAPController.h"
#include "shop/screens/GiftItemTimerPanel.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(UserOfferPopup);

namespace {

constexpr std::string_view OFFER_PLACEMENT = "Offer";
// The same item id is used to grant the dice and to count them in the bag afterwards, so both must
// stay in step.
constexpr int DIE = 200;

// Null when there is no GuiManager, so callers check the result before they touch the shop.
Ref<ShopIAPScreen> Shop() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui ? gui->shopIAPScreen : nullptr;
}

// Called ahead of Purchase so that the placement is already set when the store is asked.
void SetOfferPlacement() {
    if (const auto tracker = FirebaseManager::Instance()) tracker->PlacementIAP = OFFER_PLACEMENT;
}

/// The number after the "x" of an amount label, or the whole label when it has none.
int ReadAmount(const Label& label) {
    // "x12000" gives 12000 and "325" gives 325; a text that does not parse gives 0.
    std::string_view text = label.Text();
    if (const auto x = text.find('x'); x != std::string_view::npos) text.remove_prefix(x + 1);
    return ParseNumber<int>(text).value_or(0);
}

}  // namespace

void UserOfferPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Add("isOpenOffer", isOpenOffer);
    f.Add("userOfferSale", userOfferSale);
    f.Add("specialGameEvent", specialGameEvent);
    f.Operation("OnClick_Close", this, &UserOfferPopup::OnClick_Close);
    f.Operation("OnClick_Reoffer_Close", this, &UserOfferPopup::OnClick_Reoffer_Close);
    f.Operation("OnClick_BuyStarterPack", this, &UserOfferPopup::OnClick_BuyStarterPack);
    f.Operation("OnClick_RemoveAdsPack", this, &UserOfferPopup::OnClick_RemoveAdsPack);
    f.Operation("OnClick_BuySupplyPack", this, &UserOfferPopup::OnClick_BuySupplyPack);
    f.Operation("OnClick_BuyMasterBallPack", this, &UserOfferPopup::OnClick_BuyMasterBallPack);
    f.Operation("OnClick_BuyMap2Pack", this, &UserOfferPopup::OnClick_BuyMap2Pack);
    f.Operation("OnClick_BuyMap3Pack", this, &UserOfferPopup::OnClick_BuyMap3Pack);
    f.Operation("OnClick_BuyMap4Pack", this, &UserOfferPopup::OnClick_BuyMap4Pack);
    f.Operation("OnClick_BuyLunarPack", this, &UserOfferPopup::OnClick_BuyLunarPack);
    f.Operation("OnClick_BuySupplySilver", this, &UserOfferPopup::OnClick_BuySupplySilver);
    f.Operation("OnClick_BuySupplyGold", this, &UserOfferPopup::OnClick_BuySupplyGold);
    f.Operation("OnClick_BuySupplyDiamond", this, &UserOfferPopup::OnClick_BuySupplyDiamond);
    f.Operation("OnClick_BuyApplePack", this, &UserOfferPopup::OnClick_BuyApplePack);
    f.Operation("OnClick_BuyNoelPack", this, &UserOfferPopup::OnClick_BuyNoelPack);
    f.Operation("OnClick_OpenLuckyBox", this, &UserOfferPopup::OnClick_OpenLuckyBox);
}

void UserOfferPopup::Init(bool isOpen) {
    // The flag is stored before showing because closing and chained purchases later use it to
    // decide whether the chain goes on.
    isOpenOffer = isOpen;
    UpdatePackSale();
    Show();
}

void UserOfferPopup::UpdatePackSale() {
    // The intro world picks the row of products, and the buttons for the lunar, silver, gold and
    // diamond packs buy from it. It is chosen again at each Init, so the prices follow the
    // player's progress.
    products = ProgressPrices::POPUPS[ProgressPrices::IntroWorld()];
    // The group's labels show what this popup's buttons sell.
    if (const Ref<GuiManager> gui = GuiManager::Instance()) gui->userOfferPopupGroups->LabelPrices(products);
}

void UserOfferPopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    CloseAndChain(isOpenOffer);
}

void UserOfferPopup::OnClick_Reoffer_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    // Unlike OnClick_Close, this leaves the chain where it is, even if the popup was opened from
    // it.
    Close();
}

void UserOfferPopup::CloseAndChain(bool isChaining) {
    Close();
    if (!isChaining) return;
    UserOfferPopupGroup& group = *GuiManager::Instance()->userOfferPopupGroups;
    // The counter must move before ShowOpenOffer is called, so that the group is asked for the
    // offer after this one.
    ++group.openOfferID;
    group.ShowOpenOffer(UserOfferData().userClassify());
}

void UserOfferPopup::Purchase(ShopProductNames product, Action grant) {
    // The grant is moved into the callback given to the store, so whatever it captures must still
    // be valid when the payment is reported.
    IAPController::Instance()->BuyPackage(product, Guard(std::move(grant)));
}

// A callback too large to sit inside its std::function is kept on the heap, and the analyser loses that copy where the
// function is moved on to the store, calling it a leak.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void UserOfferPopup::Buy(ShopProductNames product, std::span<const ShopGood> goods) {
    // The span is only a view: the goods it points to must outlive the purchase, as a list local
    // to the caller would not.
    Purchase(product, [this, goods] {
        GrantAndShow(goods);
        Close();
    });
}

void UserOfferPopup::BuyChained(ShopProductNames product, std::span<const ShopGood> goods) {
    SetOfferPlacement();
    Purchase(product, [this, goods] {
        GrantAndShow(goods);
        // The flag is read when the grant runs, not when the button is pressed.
        CloseAndChain(isOpenOffer);
    });
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void UserOfferPopup::OnClick_BuyStarterPack() {
    SetOfferPlacement();
    Purchase(ShopProductNames::starter_pack, [this] {
        GrantAndShow(ShopPacks::STARTER);
        Close();
    });
}

void UserOfferPopup::OnClick_RemoveAdsPack() {
    SetOfferPlacement();
    Purchase(ShopProductNames::remove_ads, [this] {
        GrantAndShow(ShopPacks::REMOVE_ADS);
        Close();
        // The shop's own remove-ads pack is hidden here only while the shop is active.
        if (const Ref<ShopIAPScreen> shop = Shop(); shop && shop->IsActive()) shop->HideRemoveAdsPack();
    });
}

void UserOfferPopup::OnClick_BuySupplyPack() {
    SetOfferPlacement();
    Purchase(userOfferSale->supplyPackStr, [this] {
        // All the supply goods are granted, but the reward popup shows only the rows listed in
        // SUPPLY_ROWS, in that order.
        const auto rows = GrantGoods(ShopPacks::SUPPLY);
        std::vector<CollectRewardPopup::Item> shown;
        for (const int row : ShopPacks::SUPPLY_ROWS) shown.push_back(rows.at(static_cast<std::size_t>(row)));
        ShowRewards(shown);
        CloseAndChain(isOpenOffer);
    });
}

void UserOfferPopup::OnClick_BuyMasterBallPack() {
    SetOfferPlacement();
    Purchase(ShopProductNames::ball_master_pack, [this] {
        GrantAndShow(ShopPacks::BALL_MASTER);
        Close();
    });
}

void UserOfferPopup::OnClick_BuyApplePack() {
    // The cast gives null when the attached event is another kind of offer, and the press then
    // does nothing.
    const auto* offer = dynamic_cast<const AppleOffer*>(specialGameEvent.Get());
    if (!offer || !GameEventData::IsPack(offer->EventID())) return;
    SetOfferPlacement();
    Purchase(offer->SaleProduct(), [this, offer] {
        // The amount is read back from its label, or from the offer's own list when the popup has none.
        const int amount = offer->appleText ? ReadAmount(*offer->appleText) : offer->FoodOf(offer->EventID());
        // This local array is fine for a span because GrantAndShow uses it within the callback,
        // before it goes out of scope.
        const ShopGood food[]{ShopGood::Food(amount)};
        GrantAndShow(food);
        // The flag must be set before UpdateUI, which reads it to show "0/1" and disable the
        // card's button.
        UserData().hasBuyAppleSale = true;
        Close();
        if (const Ref<ShopIAPScreen> shop = Shop()) shop->appleSale->UpdateUI();
    });
}

void UserOfferPopup::OnClick_BuyNoelPack() {
    const auto* offer = dynamic_cast<const NoelEvent*>(specialGameEvent.Get());
    if (!offer) return;
    SetOfferPlacement();
    Purchase(offer->SaleProduct(), [this, offer] {
        // The pack's number is taken before the popup closes, because it is needed afterwards to
        // hide the matching shop pack.
        const int pack = offer->EventID();
        // With pack 0 of the default gifts this grants 650 food, 20 dice and 325 coins. The labels
        // have no "x", so ReadAmount parses them whole.
        const ShopGood goods[]{ShopGood::Food(ReadAmount(*offer->appleText)),
                               ShopGood::Item(DIE, ReadAmount(*offer->diceText)),
                               ShopGood::Coin(ReadAmount(*offer->coinText))};
        const auto rows = GrantGoods(goods);
        // On the dice board the board's own reward popup shows the pack, and the roll button counts the new dice.
        if (const Ref<MonopolyGameHandler> board = MonopolyGameHandler::Instance()) {
            board->collectionPopup->Show(rows);
        } else {
            ShowRewards(rows);
        }
        // This comes after GrantGoods so that the bag's count already includes the new dice.
        if (const Ref<MonopolyGUI> boardGui = MonopolyGUI::Instance())
            boardGui->mainScreen->SetRemainingRice(BagData().CountOf(DIE));
        Close();
        // Packs count from 0 here and from 1 in the shop, so pack 0 hides holiday pack 1.
        if (const Ref<ShopIAPScreen> shop = Shop()) shop->HideHolidayPack(pack + 1);
    });
}

void UserOfferPopup::OnClick_OpenLuckyBox() {
    Close();
    // Without the shop there is no free box to open.
    const Ref<ShopIAPScreen> shop = Shop();
    // The emptiness check is needed because front() on an empty vector is undefined.
    if (shop && !shop->timerPanels.empty()) shop->timerPanels.front()->OnClick_Ads();
}

}  // namespace vx
