/*
 * Drives the shop screen through its click handlers and checks what the player ends up holding.
 * The fixture starts the store and opens the screen once for each test. A test queues the store's
 * reply with Answer, calls a handler, and runs enough frames for the reply to arrive. Hold copies
 * the saved data into a plain value, so a test compares a snapshot taken before a purchase, plus
 * the expected change, with one taken after it. The box and timer tests change the bag, wallet or
 * clock directly and then ask the screen to refresh.
 */
#include <map>

#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "platform/local/LocalServices.h"
#include "shop/purchase/IAPController.h"
#include "shop/screens/GiftItemPanel.h"
#include "shop/screens/GiftItemTimerPanel.h"
#include "shop/screens/PackTimerPanel.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

using enum ShopProductNames;

/// The purchase shop on screen, with the store started.
class PurchaseShopTest : public GameplayTest {
protected:
    // The order matters: the store gets half a second to start before the screen opens, and Shop()
    // may only be used once the screen has been shown.
    PurchaseShopTest() {
        IAPController::Instance()->Init();
        RunFor(0.5);
        Gui().ShowShopScreenIAP();
        RunFor(1.5);
    }

    static ShopIAPScreen& Shop() { return *Gui().shopIAPScreen; }
    /// Opens what the box panel offers and leaves it.
    void TakeBoxes() {
        Press("Open");
        // Opening takes a varying time, so this polls once per simulated second, for up to 30
        // seconds, until the closing button can be seen.
        for (int second = 0; second < 30 && !CanvasProbe::FindControl("Done"); ++second) RunFor(1);
        Press("Done");
    }
    // Queues the reply, so it has to be called before the press that asks the store.
    static void Answer(Outcome outcome) { FindLocalServices()->outcomes.Add(ServiceName::Store, outcome); }

    /// What the player holds, to tell what a purchase granted.
    struct Holding {
        int food, diamond, coin;
        std::map<int, int> items;
        std::vector<int> creatures;
        std::map<int, bool> equipment;
        bool operator==(const Holding&) const = default;
    };

    // Builds a snapshot that compares by value. Creatures are kept in a list, so a second one of
    // the same species and level still counts. For example, species 11 at stored level 29 becomes
    // 11029.
    static Holding Hold() {
        Holding holding{UserData().Food(), UserData().Diamond(), UserData().Coin(), {}, {}, {}};
        for (const auto& item : BagData().itemDatas) holding.items[item->id] = item->count;
        for (const auto& creature : UserData().unlockedMonsters)
            holding.creatures.push_back(creature->id * 1000 + creature->level);
        // Sorting makes the comparison independent of the order in which creatures were unlocked.
        std::ranges::sort(holding.creatures);
        for (const auto& piece : BagData().equipmentDatas) holding.equipment[piece->id] = piece->haveExpired;
        return holding;
    }
};

// One row of the sales table. The amounts are changes, not totals, and a negative one is a price.
// Rows are filled by position, so a new field belongs at the end, or each row must be adapted.
struct Sale {
    std::string name;
    std::function<void(ShopIAPScreen&)> press;
    /// Null for goods priced in diamonds.
    std::optional<ShopProductNames> product;
    int food = 0, diamond = 0, coin = 0;
    std::map<int, int> items;
    /// Species * 1000 + stored level.
    std::vector<int> creatures;
    /// Timed or not.
    std::map<int, bool> equipment;
};

TEST_F(PurchaseShopTest, EveryPackGrantsExactlyItsGoodsOnceItIsPaidFor) {
    // Turns a handler without arguments into a callable for the table. The handler is captured by
    // value because the inner function outlives this call.
    const auto press = [](void (ShopIAPScreen::*handler)()) {
        return [handler](ShopIAPScreen& shop) { (shop.*handler)(); };
    };
    // The same for handlers that take a pack number, which is bound here.
    const auto pressPack = [](void (ShopIAPScreen::*handler)(int), int pack) {
        return [handler, pack](ShopIAPScreen& shop) { (shop.*handler)(pack); };
    };
    // Rows run in this order on one player, so goods pile up and each row is measured from the
    // holding just before it. In "super box", 300 diamonds are spent and items 134, 135 and 136
    // grow by 10, 5 and 2.
    const Sale sales[]{
        {"starter",
         press(&ShopIAPScreen::OnClick_BuyStarterPack),
         starter_pack,
         1000,
         200,
         0,
         {{136, 5}, {135, 5}},
         {11029}},
        {"supply",
         press(&ShopIAPScreen::OnClick_BuySupplyPack),
         supply_sale1,
         6000,
         500,
         0,
         {{134, 20}, {135, 10}, {136, 5}, {72, 5}}},
        {"map 2", press(&ShopIAPScreen::OnClick_BuyMap2Pack), map_2, 1500, 300, 0, {}, {18049}},
        {"map 3", press(&ShopIAPScreen::OnClick_BuyMap3Pack), map_3, 1500, 300, 0, {}, {25079}},
        {"map 4", press(&ShopIAPScreen::OnClick_BuyMap4Pack), map_4, 10000, 800, 0, {}, {26099}},
        {"lunar",
         press(&ShopIAPScreen::OnClick_BuyLunarPack),
         lunar_origin,
         15000,
         1200,
         0,
         {{72, 20}},
         {37119},
         {{0, true}, {1, true}}},
        {"silver",
         press(&ShopIAPScreen::OnClick_BuySupplySilver),
         silver_origin,
         12000,
         1000,
         0,
         {{71, 100}, {72, 40}}},
        {"gold", press(&ShopIAPScreen::OnClick_BuySupplyGold), gold_origin, 24000, 2000, 0, {{71, 200}, {72, 80}}},
        {"diamond supply",
         press(&ShopIAPScreen::OnClick_BuySupplyDiamond),
         diamond_origin,
         48000,
         4000,
         0,
         {{71, 400}, {72, 160}}},
        {"balls",
         press(&ShopIAPScreen::OnClick_BuyBallMaster),
         ball_master_pack,
         0,
         0,
         0,
         {{70, 100}, {71, 100}, {72, 50}}},
        {"holiday 1", pressPack(&ShopIAPScreen::OnClick_BuyXmas, 1), snowy_starter, 650, 0, 325, {{200, 20}}},
        {"holiday 3", pressPack(&ShopIAPScreen::OnClick_BuyXmas, 3), Merry_Christmas, 4000, 0, 2000, {{200, 120}}},
        {"holiday 6", pressPack(&ShopIAPScreen::OnClick_BuyXmas, 6), christmas_legend, 37500, 0, 18750, {{200, 1500}}},
        {"diamonds 1", pressPack(&ShopIAPScreen::OnClick_BuyDiamond, 1), diamond_1, 0, 65},
        {"diamonds 6", pressPack(&ShopIAPScreen::OnClick_BuyDiamond, 6), diamond_6, 0, 3750},
        {"apples 2", pressPack(&ShopIAPScreen::OnClick_BuyApple, 2), apple_2, 1400},
        {"apples 5", pressPack(&ShopIAPScreen::OnClick_BuyApple, 5), apple_5, 17500},
        {"food of the day", press(&ShopIAPScreen::OnClick_BuyAppleSale), apple7, 1950},
        {"super box",
         press(&ShopIAPScreen::OnClick_BuySuperBoxPack),
         std::nullopt,
         0,
         -300,
         0,
         {{134, 10}, {135, 5}, {136, 2}}},
        {"coins 1", pressPack(&ShopIAPScreen::OnClick_BuyCoin, 1), std::nullopt, 0, -10, 100},
        {"coins 6", pressPack(&ShopIAPScreen::OnClick_BuyCoin, 6), std::nullopt, 0, -320, 5600},
    };
    for (const Sale& sale : sales) {
        SCOPED_TRACE(sale.name);
        // Covers the dearest diamond price in the table, 320. It comes before the snapshot, so the
        // gift is part of the expected holding.
        UserData().AddDiamond(1000, "");
        Holding expected = Hold();
        expected.food += sale.food;
        expected.diamond += sale.diamond;
        expected.coin += sale.coin;
        // An item the player does not hold yet starts from zero here.
        for (const auto& [id, count] : sale.items) expected.items[id] += count;
        for (const int creature : sale.creatures) expected.creatures.push_back(creature);
        // Hold returns sorted creatures and lists compare place by place, so the added ones must
        // be sorted in.
        std::ranges::sort(expected.creatures);
        for (const auto& [id, timed] : sale.equipment) expected.equipment[id] = timed;

        // Goods priced in diamonds have no product, so no store reply is queued for them.
        if (sale.product) Answer(Outcome::Succeed);
        sale.press(Shop());
        RunFor(1);
        EXPECT_EQ(Hold(), expected);
        // The second look, two seconds later, catches goods that are granted again after the first
        // check.
        RunFor(2);
        EXPECT_EQ(Hold(), expected) << "granted once";
    }
}

TEST_F(PurchaseShopTest, ACancelledOrFailedPurchaseGrantsNothing) {
    const Holding before = Hold();
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail}) {
        Answer(outcome);
        Shop().OnClick_BuyStarterPack();
        RunFor(1);
        IAPController::Instance()->PurchaseFailedPopup->SetActive(false);
    }
    EXPECT_EQ(Hold(), before);
    // The starter pack must stay on offer after a failure. The successful purchase below then
    // hides its panel, which also shows that the failures did not block later purchases.
    EXPECT_TRUE(Shop().shopPanels[ShopIAPScreen::STARTER]->IsActive());
    Answer(Outcome::Succeed);
    Shop().OnClick_BuyStarterPack();
    RunFor(1);
    EXPECT_FALSE(Shop().shopPanels[ShopIAPScreen::STARTER]->IsActive());
}

TEST_F(PurchaseShopTest, TheMapPacksShowByBadgesAndTheSupplyPackFollowsItsTimer) {
    for (const auto& [badges, shown] : std::vector<std::pair<int, std::vector<bool>>>{
             {0, {false, false, false}}, {2, {true, true, false}}, {3, {true, true, true}}}) {
        // The badges are replaced behind the screen's back, so OnClick_Shop has to run again
        // before the panels are read.
        BagData().badges.clear();
        for (int i = 0; i < badges; ++i) BagData().badges.push_back(i);
        Shop().OnClick_Shop();
        // The outer parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        EXPECT_EQ((std::vector<bool>{Shop().shopPanels[3]->IsActive(), Shop().shopPanels[4]->IsActive(),
                                     Shop().shopPanels[5]->IsActive()}),
                  shown)
            << badges << " badges";
    }
    const std::string sale1 = IAPController::Instance()->GetLocalizedPrice(supply_sale1);
    const std::string sale2 = IAPController::Instance()->GetLocalizedPrice(supply_sale2);
    EXPECT_EQ(Shop().supplySaleTxt->Text(), sale1);
    // Changing the status by hand stands for the timer running out. One frame must be enough for
    // the screen to move both the product and the shown price from supply_sale1 to supply_sale2.
    Shop().packTimerPanel->timerPacks.front().timerData.saleStatus = 1;
    Step();
    EXPECT_EQ(Shop().supplyPackStr, supply_sale2);
    EXPECT_EQ(Shop().supplySaleTxt->Text(), sale2);
}

TEST_F(PurchaseShopTest, BoxesComeFromTheBagWhileItHoldsEnoughElseTheyAreBought) {
    GiftItemPanel& legend = *Shop().chestPanels[0];
    GiftItemPanel& rare = *Shop().chestPanels[1];
    Shop().OnClick_LuckyBox();
    // Nine is one short of a ten-box opening, so the bag cannot pay for it. The label reads as
    // needed/held, hence "1/9".
    BagData().AddItem(136, 9);
    UserData().AddDiamond(legend.x10Cost, "");
    legend.UpdateInfo();
    EXPECT_EQ(legend.x1Text->Text(), "1/9");
    legend.OnClick_x10();
    // The nine stay untouched: a bag that is short is not used in part, and the diamonds pay for
    // all ten.
    EXPECT_EQ(BagData().CountOf(136), 9) << "ten were bought";
    EXPECT_EQ(UserData().Diamond(), 0);
    TakeBoxes();

    // Exactly ten is enough, so this time the bag pays and is emptied.
    BagData().AddItem(135, 10);
    rare.UpdateInfo();
    EXPECT_EQ(rare.x10Text->Text(), "10/10");
    rare.OnClick_x10();
    EXPECT_EQ(BagData().CountOf(135), 0);
    TakeBoxes();

    GiftItemTimerPanel& common = *Shop().timerPanels[0];
    // Brings the coins to exactly the price of one box, whatever was held before. Opening it
    // leaves zero, and the button must then be disabled.
    UserData().AddCoin(common.x1Cost - UserData().Coin(), "");
    common.OnClick_Openx1();
    EXPECT_EQ(UserData().Coin(), 0);
    EXPECT_FALSE(common.x1Button->IsInteractable());
    TakeBoxes();
}

TEST_F(PurchaseShopTest, AFreeBoxComesEveryTenMinutesAndTheDotShowsWhenOneIsDue) {
    GiftItemTimerPanel& common = *Shop().timerPanels[0];
    Shop().OnClick_LuckyBox();
    RunFor(1.1);
    EXPECT_TRUE(Shop().HasDot());
    EXPECT_EQ(common.timerText->Text(), "(10/10)");
    common.OnClick_Ads();
    // Checked without running a frame, so the dot has to go out within the click itself.
    EXPECT_FALSE(Shop().HasDot()) << "a second press would open another for free";
    TakeBoxes();
    // The pattern accepts 9:50 to 9:59, which leaves up to ten seconds for opening and closing the
    // box.
    EXPECT_THAT(common.timerText->Text(), testing::HasSubstr("00:09:5"));
    // A full ten minutes is more than what remains of the wait, so the next box is due. The count
    // is now 9 because one of the ten was used.
    platform->GetClock().Advance(TimeSpan::FromMinutes(10));
    RunFor(1.1);
    EXPECT_EQ(common.timerText->Text(), "(9/10)");
    EXPECT_TRUE(Shop().HasDot());
}

}  // namespace
}  // namespace vx
