/*
 * Fills the item shop with shelves written in each test and checks the cards as a player would see
 * and press them. Fill hands a data asset to the screen, which spreads its lists over panels by
 * kind; the tests then read card texts or press a card and look at the purse, the food or the bag.
 * Cards show the state of their last refresh, so several tests change the player's data first and
 * refresh afterwards. The last test checks the rules for the data itself, without a screen.
 */
#include "core/save/SavedData.h"
#include "core/services/WaitAdsScreen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "shop/ads/AdsController.h"
#include "shop/screens/ShopItemPanel.h"
#include "shop/screens/ShopItemUI.h"
#include "shop/screens/ShopScreen.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

using Offers = std::vector<ShopItemDataConfig>;

/// An item shop on screen, filled from shelves written here.
class ItemShopTest : public GameplayTest {
protected:
    // The screen gets 1.5 seconds to open before a test fills it.
    ItemShopTest() {
        Gui().ShowShopScreen();
        RunFor(1.5);
    }

    static ShopScreen& Shop() { return *Gui().shopScreen; }

    // The asset is a local that ends with this call, while the tests go on using the cards it
    // filled.
    static void Fill(std::vector<ShopItemListDataConfig> lists) {
        ShopItemDataSO data;
        data.shopItemListDataConfigs = std::move(lists);
        Shop().InitShop(data);
    }

    static ShopItemListDataConfig List(BagAssetType kind, Offers offers) { return {false, kind, std::move(offers)}; }

    /// The names on the cards of a shelf that are shown.
    static std::vector<std::string> Names(const ShopItemPanel& panel) {
        std::vector<std::string> names;
        // The loop stops at ShownCount because a panel keeps the cards of an earlier, longer
        // shelf, and those would add stale names.
        for (int i = 0; i < panel.ShownCount(); ++i) names.push_back(panel.GetShopItemUIIndex(i)->nameTxt->Text());
        return names;
    }

    // The index counts the panel's cards, not the offers in the data: an offer left out for the
    // player's gender moves the later ones forward.
    static ShopItemUI& Card(const Ref<ShopItemPanel>& panel, int index) { return *panel->GetShopItemUIIndex(index); }
};

TEST_F(ItemShopTest, ShelvesShowOnlyTheKindsThatTheScreenSellsAndRoundUpTheirRows) {
    const ShopItemDataConfig food{.ammountOrExpiredMin = 10, .cost = 5};
    // The egg shelf has a panel on this screen and an offer in the data, yet stays hidden.
    Fill({List(BagAssetType::Egg, {{.assetID = 140}}), List(BagAssetType::Coin, {{.ammountOrExpiredMin = 9}}),
          List(BagAssetType::Food, Offers(4, food))});
    EXPECT_TRUE(Shop().foodPack->IsActive());
    for (const auto& hidden : {Shop().eggPack, Shop().diamondPack, Shop().itemPack, Shop().equipmentPack}) {
        EXPECT_FALSE(hidden->IsActive());
    }
    // Read before the second Fill, which reuses the same panel. Three cards fit in a row, so four
    // need two rows and three need one; nearly double the height shows that the fourth card got a
    // row of its own.
    const float height = Shop().foodPack->shopPanelRect->Size().y;
    Fill({List(BagAssetType::Food, Offers(3, food))});
    EXPECT_GT(height, Shop().foodPack->shopPanelRect->Size().y * 1.8f) << "a part-filled row counts";
    EXPECT_EQ(Shop().foodPack->ShownCount(), 3);
    EXPECT_FALSE(Card(Shop().foodPack, 3).IsActive()) << "the fourth card is kept, hidden";
}

TEST_F(ItemShopTest, GearIsShownToThePlayersGenderWithItsTime) {
    // Asset 5 is shown only to a male player and 6 only to a female one, while 50 and 51 are shown
    // to both. Four offers therefore give three cards.
    const Offers gear{{.assetID = 5},
                      {.assetID = 6},
                      {.assetID = 50, .ammountOrExpiredMin = 90},
                      {.assetID = 51, .ammountOrExpiredMin = 1500}};
    for (const auto& [isMale, expected] :
         {std::pair(true, std::vector<std::string>{"Ranger Outfit", "Trail Cap", "Straw Hat"}),
          std::pair(false, std::vector<std::string>{"Explorer Outfit", "Trail Cap", "Straw Hat"})}) {
        UserData().isMale = isMale;
        Fill({List(BagAssetType::Equipment, gear)});
        EXPECT_EQ(Names(*Shop().equipmentPack), expected);
    }
    // The cards are those of the loop's last round. Gear without a time hides the text, 90 minutes
    // stay minutes, and 1500 become one day of 1440 plus 60.
    EXPECT_FALSE(Card(Shop().equipmentPack, 0).ammountOrExpiredTxt->IsActive());
    EXPECT_EQ(Card(Shop().equipmentPack, 1).ammountOrExpiredTxt->Text(), "Used in: <color=green>90 Mins</color>");
    EXPECT_EQ(Card(Shop().equipmentPack, 2).ammountOrExpiredTxt->Text(),
              "Used in: <color=green>1 Days 60 Mins</color>");
    // Empties the purse, so the purchase below succeeds only because an offer without a cost is
    // free. Card 1 is asset 50, whose 90 minutes make the hat one that expires.
    UserData().AddCoin(0 - UserData().Coin(), "");
    Card(Shop().equipmentPack, 1).OnClick_BuyItem();
    const auto hat = BagData().GetEquipment(50);
    ASSERT_TRUE(hat);
    EXPECT_TRUE(hat->haveExpired);
}

TEST_F(ItemShopTest, AFreeOfferCanBeTakenAgainAndAnOfferThatIsShortOfCoinsOffersAnAd) {
    Fill({List(BagAssetType::Food, {{.ammountOrExpiredMin = 50, .cost = 0},
                                    {.ammountOrExpiredMin = 200, .canBuyWithAds = true, .cost = 90}})});
    ShopItemUI& free = Card(Shop().foodPack, 0);
    ShopItemUI& dear = Card(Shop().foodPack, 1);
    EXPECT_EQ(free.costTxt->Text(), "FREE");
    // Two presses give 50 food each, which shows that a free offer is not used up.
    free.OnClick_BuyItem();
    free.OnClick_BuyItem();
    EXPECT_EQ(UserData().Food(), 100);
    EXPECT_TRUE(dear.adsTxt->IsActive());
    EXPECT_FALSE(dear.costTxt->IsActive());
    UserData().AddCoin(90, "");
    // The card chooses between price and ad when it is refreshed, so the new coins show only after
    // this. The purchase then adds 200 to the 100 food and uses up all 90 coins.
    Shop().Refresh();
    EXPECT_TRUE(dear.costTxt->IsActive());
    dear.OnClick_BuyItem();
    EXPECT_EQ(std::pair(UserData().Food(), UserData().Coin()), std::pair(300, 0));
    EXPECT_TRUE(dear.adsTxt->IsActive()) << "the screen refreshes after a payment";
}

TEST_F(ItemShopTest, OwnedGearIsCoveredAndAPressOnItPlaysNoAd) {
    Fill({List(BagAssetType::Equipment, {{.assetID = 0, .canBuyWithAds = true, .cost = 800}})});
    ShopItemUI& rod = Card(Shop().equipmentPack, 0);
    EXPECT_FALSE(rod.goUnavaiable->IsActive());
    // The gear is added without refreshing the card, so the press reaches a card that still looks
    // for sale. The handler has to check ownership itself, before it asks for an ad.
    BagData().AddEquipment(0);
    rod.OnClick_BuyItem();
    // Gives an ad request time to bring up the wait screen, so that its absence means something.
    RunFor(0.5);
    EXPECT_FALSE(AdsController::Instance()->waitScreen->IsActive()) << "no ad was asked for";
    rod.Refresh();
    EXPECT_TRUE(rod.goUnavaiable->IsActive());
    EXPECT_FALSE(rod.costTxt->IsActive());
    EXPECT_FALSE(rod.adsTxt->IsActive());
}

TEST_F(ItemShopTest, TheBakeRefusesALessonShopWhoseFirstFoodIsNotFree) {
    const auto shop = [](std::string_view food) {
        // Doubled braces are literal ones for fmt; the single pair takes the food shelf, which
        // brings its own leading comma so that an empty text still leaves valid JSON.
        return fmt::format(R"({{"type": "ShopItemDataTutSO", "shopItemListDataConfigs": [
            {{"bagAssetType": "Item", "shopItemDataConfigs": [{{"assetID": 70, "cost": 0}}]}}{}]}})",
                           food);
    };
    const auto parse = [](const std::string& json) {
        DataAsset::Parse(Json::Parse(json), {.strict = true, .checking = true});
    };
    // The three refusals are no food shelf, a food shelf without offers, and a first food that
    // costs 5. Matching the message makes sure that this rule refused the data and not some other
    // parsing error.
    for (const std::string_view food :
         {"", R"(, {"bagAssetType": "Food"})", R"(, {"bagAssetType": "Food", "shopItemDataConfigs": [{"cost": 5}]})"}) {
        EXPECT_THAT([&] { parse(shop(food)); }, FailsWith("first food that costs nothing")) << food;
    }
    // Only the first food has to be free; a later one may have a price.
    EXPECT_NO_THROW(parse(shop(R"(, {"bagAssetType": "Food", "shopItemDataConfigs": [{"cost": 0}, {"cost": 5}]})")));
}

}  // namespace
}  // namespace vx
