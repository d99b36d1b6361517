/*
 * Checks which offer popups appear, in what order, and what a purchase through them grants. An
 * offer reaches the screen in three ways: ShowOpenOffer walks a list chosen by the player's class
 * and goes on as popups close, ShowReoffer shows one at a time behind a timer, and ShowScreen
 * opens the popup for a code. The walk keeps its place in openOfferID and its length in
 * openOfferCount, so tests set the place to begin where they need. Passed checkpoints, owned packs
 * and the shop's timers decide what is left out. Purchases need a store outcome queued beforehand.
 */
#include <set>

#include "core/save/SavedData.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "platform/local/LocalServices.h"
#include "shop/ads/AdsController.h"
#include "shop/offers/AppleOffer.h"
#include "shop/offers/AppleSale.h"
#include "shop/offers/NoelEvent.h"
#include "shop/offers/UserOfferPopup.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "shop/offers/UserOfferSale.h"
#include "shop/purchase/IAPController.h"
#include "shop/purchase/IAPPriceText.h"
#include "shop/screens/GiftItemTimerPanel.h"
#include "shop/screens/PackTimerPanel.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

using enum ShopProductNames;
using testing::ElementsAre;
using testing::IsEmpty;

/// The offers of a player past the battle lessons, with the store started and no free box due.
class OfferPopupsTest : public GameplayTest {
protected:
    OfferPopupsTest() {
        // The flag is cleared before the store starts, and the popups that this start may bring up
        // are closed, so each test begins with none on screen.
        OtherData().tutSwap = false;
        IAPController::Instance()->Init();
        RunFor(0.5);
        CloseAll();
    }

    static UserOfferPopupGroup& Group() { return *Gui().userOfferPopupGroups; }
    static UserOfferPopup& Popup(int place) { return *Group().userOfferPopups[static_cast<std::size_t>(place)]; }

    /// The places of the popups that are up.
    static std::vector<int> Shown() {
        // The result is sorted by place in the group, not by the order in which the popups opened.
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(Group().userOfferPopups); ++i) {
            if (Popup(i).IsActive()) shown.push_back(i);
        }
        return shown;
    }

    void CloseAll() {
        // Hides the popups directly instead of pressing Close, which in a chain would bring up the
        // next one.
        for (const auto& popup : Group().userOfferPopups) popup->SetActive(false);
        Step();
    }

    static void Pass(std::initializer_list<int> checkpoints) {
        for (const int checkpoint : checkpoints) UserOfferData().checkpointsPassed[checkpoint] = true;
    }

    // The outcome has to be queued before the purchase, which then gets a second to finish. The
    // callback is empty, so this is for making a pack owned and not for testing its goods.
    void Own(ShopProductNames product) {
        FindLocalServices()->outcomes.Add(ServiceName::Store, Outcome::Succeed);
        IAPController::Instance()->BuyPackage(product, {});
        RunFor(1);
    }

    static void NoFreeBox() { Gui().shopIAPScreen->timerPanels.front()->SetOpenFree(false); }
};

TEST_F(OfferPopupsTest, AFreePlayerIsOfferedTheFreeBoxThenTheStarterThenNoAds) {
    Gui().shopIAPScreen->timerPanels.front()->SetOpenFree(true);
    Group().ShowOpenOffer(UserType::UserFree);
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::FREE_BOX));
    CloseAll();

    // The starter pack needs the first checkpoint. Setting openOfferID to 0 makes the walk begin
    // again at the head of the list, and with no free box due it moves on to the starter.
    Pass({0});
    Group().openOfferID = 0;
    NoFreeBox();
    Group().ShowOpenOffer(UserType::UserFree);
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::STARTER));
    CloseAll();
    // Once owned, the starter is passed over although its checkpoint still holds, and the walk
    // reaches the offer to remove ads.
    Own(starter_pack);
    Group().openOfferID = 0;
    NoFreeBox();
    Group().ShowOpenOffer(UserType::UserFree);
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::REMOVE_ADS));
}

TEST_F(OfferPopupsTest, AChainShowsAtMostThreePopupsAndThenRestsUntilTheNextStart) {
    Pass({0, 3, 4, 5});
    // The chain goes on with the player's class of the moment.
    UserOfferData().moneySpent = 10;
    const auto player = UserType::UserIAP2;
    Group().ShowOpenOffer(player);
    std::vector<int> seen;
    // The limit of four leaves room for one popup too many, so a chain that did not stop at three
    // would show up in seen. Close is pressed here because that is what moves the chain on.
    for (int i = 0; i < 4 && !Shown().empty(); ++i) {
        seen.push_back(Shown().front());
        Popup(Shown().front()).OnClick_Close();
        RunFor(1);
    }
    EXPECT_THAT(seen,
                ElementsAre(UserOfferPopupGroup::STARTER, UserOfferPopupGroup::MAP_2, UserOfferPopupGroup::MAP_3));
    EXPECT_THAT(Shown(), IsEmpty());
    // The count goes back to 0 when the chain ends, although three popups were shown.
    EXPECT_EQ(Group().openOfferCount, 0);
}

TEST_F(OfferPopupsTest, CodeFortyThreeOpensTheSummitPackAndTheNextPopupOverIt) {
    Pass({6});
    // Starts the walk at its last code, 43, which needs checkpoint 6.
    Group().openOfferID = 5;
    Group().ShowOpenOffer(UserType::UserIAP2);
    // Shown sorts by place, so this order does not tell which popup lies on top. Both count
    // towards the chain, hence 2 below.
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::BALL_PACK, UserOfferPopupGroup::MAP_4));
    EXPECT_EQ(Group().openOfferID, 0) << "the walk ended at the last code";
    EXPECT_EQ(Group().openOfferCount, 2);
}

TEST_F(OfferPopupsTest, AnOwnedSummitPackIsNeitherShownNorCountedInTheChain) {
    // With the pack owned, the same walk leaves only the popup after it, and the count is 1
    // instead of 2.
    Own(map_4);
    Pass({6});
    Group().openOfferID = 5;
    Group().ShowOpenOffer(UserType::UserIAP2);
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::BALL_PACK));
    EXPECT_EQ(Group().openOfferCount, 1);
}

TEST_F(OfferPopupsTest, AWalkPastTheEndOfItsListOffersNothingMoreThatRun) {
    Own(remove_ads);
    NoFreeBox();
    // Ads are removed, no box is due and no checkpoint is passed, so this walk runs off the end of
    // the list.
    Group().ShowOpenOffer(UserType::UserFree);
    EXPECT_THAT(Shown(), IsEmpty());
    // Now the starter and the free box would both qualify, as they do for a fresh walk. The
    // re-offer timer is set to 0 below so that it cannot be the reason why nothing appears.
    Pass({0});
    Gui().shopIAPScreen->timerPanels.front()->SetOpenFree(true);
    Group().ShowOpenOffer(UserType::UserFree);
    AdsController::Instance()->timeShowReOffer = 0;
    Group().ShowReoffer(UserType::UserFree);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(OfferPopupsTest, ACheckpointShowsItsPopupUnlessItsPackIsOwnedOrTheCodeNamesNone) {
    struct Case {
        int code;
        std::vector<int> shown;
    };
    Own(lunar_sale3);
    Own(map_2);
    // No food pack is chosen, so there is none for a food offer to sell.
    UserData().currentFoodPackID = -1;
    // The first six codes show nothing, because of an owned pack, the absent food pack, or a code
    // without a popup. In the others the code is not the popup's place: 44 opens place 10, 12
    // opens 7 and 43 opens 9, while 4 happens to match.
    for (const Case& c : {Case{47, {}}, Case{3, {}}, Case{8, {}}, Case{99, {}}, Case{-1, {}}, Case{2, {}},
                          Case{44, {10}}, Case{12, {7}}, Case{43, {9}}, Case{4, {4}}}) {
        SCOPED_TRACE(c.code);
        // The group is hidden first, so the check below proves that ShowScreen turns it on even
        // when no popup follows.
        Group().HideScreen();
        Group().ShowScreen(c.code);
        EXPECT_TRUE(Group().IsActive());
        EXPECT_EQ(Shown(), c.shown);
        // A popup opened by a checkpoint is not part of a chain, so the flag has to be off.
        for (const int shown : c.shown) EXPECT_FALSE(Popup(shown).isOpenOffer);
        CloseAll();
    }
}

TEST_F(OfferPopupsTest, TheGroupsLabelsPriceWhatThePopupSells) {
    // The finished worlds decide which gold pack is for sale, so they are set before the popup
    // opens. The key, the price and the product must all name the same pack, or the player would
    // pay for something other than the label says.
    for (const int world : {1, 2}) WorldData().GetMapDataRuntime(world)->completeIntroMap = true;
    Group().ShowScreen(45);
    EXPECT_EQ(Popup(11).products.gold, gold_sale2);
    EXPECT_EQ(Group().goldPriceText->iapKey, "gold_sale2");
    EXPECT_EQ(Group().goldPriceText->tmpTxt->Text(), IAPController::Instance()->GetLocalizedPrice(gold_sale2));
    FindLocalServices()->outcomes.Add(ServiceName::Store, Outcome::Succeed);
    Popup(11).OnClick_BuySupplyGold();
    RunFor(1);
    EXPECT_EQ(UserData().Food(), 24000);
    EXPECT_EQ(BagData().CountOf(71), 200);
}

TEST_F(OfferPopupsTest, TheFoodOfferSellsTodaysPackAndTheShopCardFollowsIt) {
    // Stored before the shop opens, since its card reads the pack of the day from the settings.
    Platform::Get().settings.SetInt(AppleOffer::SALE_OF_THE_DAY, 9);
    Gui().ShowShopScreenIAP();
    RunFor(1.5);
    EXPECT_EQ(Gui().shopIAPScreen->appleSale->amountText->Text(), "x1950") << "a stored pack that is none reads as 0";
    // Leaves the shop so that it can be opened again after the purchase and show the new pack.
    Gui().ShowHomeScreen();
    RunFor(1.5);

    UserData().currentFoodPackID = 5;
    Group().ShowScreen(UserOfferPopupGroup::FOOD_OFFER);
    // The popup writes its pack into the settings, and this is how the shop's card comes to show
    // the same one.
    EXPECT_EQ(Platform::Get().settings.GetInt(AppleOffer::SALE_OF_THE_DAY), 5);
    FindLocalServices()->outcomes.Add(ServiceName::Store, Outcome::Succeed);
    Popup(UserOfferPopupGroup::FOOD_OFFER).OnClick_BuyApplePack();
    RunFor(1);
    EXPECT_EQ(UserData().Food(), 112500);
    EXPECT_TRUE(UserData().hasBuyAppleSale);
    Gui().ShowShopScreenIAP();
    RunFor(1.5);
    EXPECT_EQ(Gui().shopIAPScreen->appleSale->remainingText->Text(), "0/1");
    EXPECT_EQ(Gui().shopIAPScreen->appleSale->amountText->Text(), "x112500");
}

TEST_F(OfferPopupsTest, TheHolidayOfferDrawsOnlyPacksNotOwnedAndHidesOnceAllAre) {
    // This popup is a copy made from the template and not one of the group's own, so the test asks
    // it directly whether it is active.
    UserOfferPopup& popup = Template<UserOfferPopup>("ui/offers/holiday").Instantiate(&Group().GetObject());
    const auto& offer = dynamic_cast<const NoelEvent&>(*popup.specialGameEvent);
    for (const ShopProductNames owned : {snowy_starter, winter_festival, holy_night}) Own(owned);
    std::set<int> drawn;
    // Three of six packs are left. If each is equally likely, forty draws miss one of them about
    // three times in ten million runs. Hiding the popup first makes each Show a fresh opening.
    for (int i = 0; i < 40; ++i) {
        popup.SetActive(false);
        popup.Show();
        drawn.insert(offer.EventID());
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 4, 5}));

    popup.SetActive(false);
    popup.Show();
    const int pack = offer.EventID();
    // A copy of the gift text for the drawn pack, three amounts separated by commas. The
    // comparison below is exact because the packs bought through Own added none of these goods.
    const auto parts = offer.gifts[static_cast<std::size_t>(pack)];
    Gui().ShowShopScreenIAP();
    RunFor(1.5);
    Gui().shopIAPScreen->OnClick_Item();
    // The shop's section for a holiday pack stands one place after the pack's ID.
    const Ref<Object> section = Gui().shopIAPScreen->itemPanels[static_cast<std::size_t>(pack + 1)];
    EXPECT_TRUE(section->IsActive());
    FindLocalServices()->outcomes.Add(ServiceName::Store, Outcome::Succeed);
    popup.OnClick_BuyNoelPack();
    RunFor(1);
    EXPECT_EQ(fmt::format("{},{},{}", BagData().CountOf(200), UserData().Coin(), UserData().Food()), parts);
    EXPECT_FALSE(section->IsActive());

    // One of these was just bought through the popup, but which one depends on the draw, so all
    // three are bought here.
    for (const ShopProductNames owned : {Merry_Christmas, frosty, christmas_legend}) Own(owned);
    popup.Show();
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(OfferPopupsTest, ReoffersArePacedAndAChainedPackBoughtMovesTheChainOn) {
    Pass({3, 4});
    UserOfferData().moneySpent = 10;
    AdsController& ads = *AdsController::Instance();
    ads.timeShowReOffer = 5;
    Group().openOfferID = 2;
    Group().ShowReoffer(UserType::UserIAP2);
    EXPECT_THAT(Shown(), IsEmpty()) << "the re-offer timer runs";
    ads.timeShowReOffer = 0;
    Group().ShowReoffer(UserType::UserIAP2);
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::MAP_2));
    // Showing a re-offer starts the timer again at 300 seconds. The attempt before it, made with 5
    // seconds left, showed nothing.
    EXPECT_EQ(ads.timeShowReOffer, 300);
    EXPECT_FALSE(Popup(UserOfferPopupGroup::MAP_2).isOpenOffer);
    CloseAll();

    // Puts the walk back on the same place, this time as a chain. A purchase moves a chain on just
    // as Close does, so MAP_3 follows.
    Group().openOfferID = 2;
    Group().ShowOpenOffer(UserType::UserIAP2);
    FindLocalServices()->outcomes.Add(ServiceName::Store, Outcome::Succeed);
    Popup(UserOfferPopupGroup::MAP_2).OnClick_BuyMap2Pack();
    RunFor(1);
    EXPECT_EQ(UserData().Food(), 1500);
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::MAP_3)) << "the chain goes on";
}

TEST_F(OfferPopupsTest, TheSupplyOfferSellsWhatTheShopsTimerSellsNow) {
    UserOfferPopup& supply = Popup(5);
    Group().ShowScreen(5);
    Step();
    EXPECT_EQ(supply.userOfferSale->supplyPackStr, supply_sale1);
    // The shop's timer changes while the popup is open. The popup picks up the new pack and price
    // on the next Step, without being shown again.
    Gui().shopIAPScreen->packTimerPanel->timerPacks.front().timerData.saleStatus = 1;
    Step();
    EXPECT_EQ(supply.userOfferSale->supplyPackStr, supply_sale2);
    EXPECT_EQ(supply.userOfferSale->supplySaleTxt->Text(), IAPController::Instance()->GetLocalizedPrice(supply_sale2));
}

TEST_F(OfferPopupsTest, WithoutTheShopScreenTheOffersGrantAllTheSameAndOfferNoFreeBox) {
    // Takes the screen away from the interface while the local reference keeps it alive. The last
    // line puts it back, and the checks between are EXPECTs, so a failed one does not skip that.
    const Ref<ShopIAPScreen> shop = std::exchange(Gui().shopIAPScreen, nullptr);
    Group().ShowOpenOffer(UserType::UserFree);
    EXPECT_THAT(Shown(), ElementsAre(UserOfferPopupGroup::REMOVE_ADS)) << "no free box without the shop";
    CloseAll();

    Group().ShowScreen(5);
    Step();
    // Without a timer to follow, the offer falls back to the first supply pack.
    EXPECT_EQ(Popup(5).userOfferSale->supplyPackStr, supply_sale1);
    CloseAll();

    // Pack 0 gives 1950 food, the same amount that the shop's card shows for it.
    UserData().currentFoodPackID = 0;
    Group().ShowScreen(UserOfferPopupGroup::FOOD_OFFER);
    FindLocalServices()->outcomes.Add(ServiceName::Store, Outcome::Succeed);
    Popup(UserOfferPopupGroup::FOOD_OFFER).OnClick_BuyApplePack();
    RunFor(1);
    EXPECT_EQ(UserData().Food(), 1950);
    EXPECT_TRUE(UserData().hasBuyAppleSale);

    Group().ShowScreen(UserOfferPopupGroup::FREE_BOX);
    // With no shop there is no box to open, and the press must still close the popup.
    Popup(UserOfferPopupGroup::FREE_BOX).OnClick_OpenLuckyBox();
    RunFor(1);
    EXPECT_THAT(Shown(), IsEmpty());
    Gui().shopIAPScreen = shop;
}

}  // namespace
}  // namespace vx
