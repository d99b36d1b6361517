/*
 * Tests buying through the purchase controller itself, without a shop screen. Each purchase needs
 * a scripted store reply first and a Settle afterwards, and the callback passed to BuyPackage
 * stands for granting the goods. `calls` counts those grants, while saved data and written events
 * show what else a payment changed.
 */
#include "shop/ShopTest.h"

namespace vx {
namespace {

using enum ShopProductNames;
using testing::ElementsAre;
using testing::HasSubstr;
using PurchaseTest = ShopTest;

TEST_F(PurchaseTest, GoodsMoneySpentAndOwnershipSurviveTheGameDyingRightAfterThePayment) {
    StartServices();
    Script(ServiceName::Store, Outcome::Succeed);
    Purchases().BuyPackage(starter_pack, [] {
        // Ownership must already be recorded when the goods are granted.
        EXPECT_TRUE(Purchases().StarterPurchased());
        UserData().firstMonsterFollow = 7;
    });
    EXPECT_TRUE(IsWaiting());
    Settle();
    EXPECT_FALSE(IsWaiting());

    // Relaunch does not save, so what is read below was stored as part of the purchase.
    Relaunch();
    EXPECT_EQ(UserData().firstMonsterFollow, 7);
    EXPECT_FLOAT_EQ(UserOfferData().moneySpent, 2.99f);
    EXPECT_FALSE(Purchases().StarterPurchased()) << "the store has not started";
    StartServices();
    EXPECT_TRUE(Purchases().StarterPurchased());
    Buy(starter_pack);
    // The first purchase used its own callback, so zero means that this second one granted
    // nothing.
    EXPECT_EQ(calls, 0) << "it is sold once";
}

TEST_F(PurchaseTest, APurchaseIsIgnoredWhileAnotherIsPending) {
    StartServices();
    // Two replies are queued although only diamond_1 may reach the store. The spare one answers
    // lunar_sale3 further down.
    Script(ServiceName::Store, Outcome::Succeed, 2);
    Purchases().BuyPackage(diamond_1, countCall);
    Purchases().BuyPackage(map_2, [] { ADD_FAILURE() << "granted for another product's payment"; });
    Settle();
    EXPECT_FALSE(Purchases().Map2Purchased());
    EXPECT_FALSE(Purchases().PurchaseFailedPopup->IsActive());

    Purchases().BuyPackage(lunar_sale3, {});
    Settle();
    EXPECT_TRUE(Purchases().LunarPurchased());
    EXPECT_EQ(calls, 1);
}

TEST_F(PurchaseTest, EveryFailureGrantsNothingAndTradesTheOverlayForThePopup) {
    const auto expectFailure = [this] {
        // Long enough for a purchase that gets no reply at all to be given up, as Outcome::Never
        // requires.
        RunFor(9);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(IsWaiting());
        EXPECT_TRUE(Purchases().PurchaseFailedPopup->IsActive());
        Purchases().PurchaseFailedPopup->SetActive(false);
    };
    // The services are not started yet, which has to fail like a refused payment.
    Purchases().BuyPackage(remove_ads, countCall);
    expectFailure();
    StartServices();
    Purchases().BuyPackage(65, countCall);
    expectFailure();
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail, Outcome::Refuse, Outcome::Never}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        Buy(remove_ads, outcome);
        expectFailure();
    }
    EXPECT_FALSE(Purchases().AdsRemoved());
    EXPECT_EQ(UserOfferData().moneySpent, 0);
    Buy(remove_ads);
    EXPECT_EQ(calls, 1);
}

TEST_F(PurchaseTest, APurchaseIsReportedWithItsPlacementAndHowOftenItWasBought) {
    StartServices();
    Tracker().Event_LogCheckPoint("101_0_-1");
    Tracker().PlacementIAP = "Offer";
    // Drops the events from starting up, so the lists below hold only those of a purchase.
    TakeEvents();
    Buy(diamond_3);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(iap_sdk value="4.99" currency="USD")", "first_iap",
                            R"(IAP_Diamond3 IDOpponent="101_0_-1" Day="1" BattleStart="0" Rebuy="1" Session="1" )"
                            R"(PlacementIAP="Offer" Timecount="0" IntersCount="0" RewardCount="0")"));
    Buy(diamond_3);
    // The second purchase has no first_iap, and the placement "Offer" applied to one purchase
    // only.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(HasSubstr("iap_sdk"), HasSubstr(R"(Rebuy="2" Session="1" PlacementIAP="Shop")")));
    Buy(map_4);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("iap_sdk")));
    // Two purchases of diamond_3 at 4.99 each; map_4 adds nothing.
    EXPECT_FLOAT_EQ(UserOfferData().moneySpent, 9.98f);
}

TEST_F(PurchaseTest, AProductThatTheStoreDoesNotListMatchesNoEvent) {
    Tracker().PushFirebaseEvents({.name = "remove_ads", .storeId = ""});
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
    EXPECT_EQ(UserOfferData().moneySpent, 0);
}

}  // namespace
}  // namespace vx
