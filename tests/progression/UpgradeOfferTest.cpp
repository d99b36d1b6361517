/*
 * Checks the rules of the upgrade and catalogue screens without opening either: which buttons a
 * creature gets for given balances, when its card shows a dot, how lists are sorted and how
 * descriptions and counts are formed. Most tests build creatures by hand and pass them with plain
 * numbers to static functions, so each case sits exactly on a boundary. Costs and species come
 * from the loaded config tables, which one test shortens to reach the end of the levels.
 */
#include "core/GameTest.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "progression/catalogue/BagVazuzeDexPanel.h"
#include "progression/catalogue/VazuzeDexScreen.h"
#include "progression/upgrade/UpgradeMonsterCard.h"
#include "progression/upgrade/UpgradeOffer.h"
#include "progression/upgrade/UpgradeScreen.h"

namespace vx {

/// The fire starter: its gates are the shown levels 5 and 35, and every tenth level from index 8 is paid in coins.
constexpr int STARTER = 10;
// Levels in code count from 0 and are shown one higher, so this index is the shown level 9.
constexpr int COIN_LEVEL = 8;

class UpgradeOfferTest : public GameTest {
protected:
    static MonsterDataConfig& Species(int id) {
        // The tables are read-only to the game; a test bends one row to reach a case the content never has.
        return const_cast<MonsterDataConfig&>(*DataConfigManager::Instance()->FindMonsterDataConfig(id));
    }
    static UserMonsterDataRuntime Creature(int level, bool full = false) {
        UserMonsterDataRuntime monster{.id = STARTER, .level = level};
        // Filled after the level is set, because the maximum depends on the creature's own level.
        // At index 4 or 34 a full bar means the creature stands at a gate.
        if (full) monster.progress = monster.MaxProgress();
        return monster;
    }
};

TEST_F(UpgradeOfferTest, TheBalanceOfTheLevelsCurrencyDecidesBetweenFeedAndAd) {
    struct Case {
        UserMonsterDataRuntime monster;
        int food, coin, diamond;
        bool feed, ad, evolve, canEvolve;
        UpgradeOffer::Currency currency;
        std::string text;
    };
    using enum UpgradeOffer::Currency;
    // Taken from the table so that the cases below can sit one coin under the price and exactly on
    // it.
    const int coinCost = Creature(COIN_LEVEL).MaxProgress();
    ASSERT_FALSE(Creature(COIN_LEVEL).IsFoodCost());
    // Each row gives the creature, its food, coins and diamonds, then the expected feed, ad,
    // evolve and canEvolve. Enough money turns the whole "5/5" green, while a shortage turns just
    // the balance red. The second row has 4 food of 5 and 99 coins: the coins don't help, so the
    // ad is offered. At a gate the evolve button shows even when it can't be paid, as with 9 coins
    // of 10.
    const std::vector<Case> cases{
        {Creature(0), 5, 0, 0, true, false, false, false, Food, "<sprite=0>  <color=green>5/5</color>"},
        {Creature(0), 4, 99, 0, false, true, false, false, Food, "<sprite=0>  <color=red>4</color>/5"},
        {Creature(COIN_LEVEL), 999, coinCost - 1, 0, false, true, false, false, Coin,
         "<sprite=0>  <color=red>" + std::to_string(coinCost - 1) + "</color>/" + std::to_string(coinCost)},
        {Creature(COIN_LEVEL), 0, coinCost, 0, true, false, false, false, Coin,
         "<sprite=0>  <color=green>" + std::to_string(coinCost) + "/" + std::to_string(coinCost) + "</color>"},
        {Creature(4, true), 999, 9, 0, false, false, true, false, Coin, "<sprite=0>  <color=red>9/10</color>"},
        {Creature(4, true), 0, 10, 0, false, false, true, true, Coin, "<sprite=0>  <color=green>10/10</color>"},
        {Creature(34, true), 0, 999, 20, false, false, true, true, Diamond, "<sprite=0>  <color=green>20/20</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const UpgradeOffer offer = UpgradeOffer::For(c.monster, c.food, c.coin, c.diamond);
        EXPECT_EQ(std::tuple(offer.showFeed, offer.showAd, offer.showEvolve, offer.canEvolve, offer.showCost),
                  std::tuple(c.feed, c.ad, c.evolve, c.canEvolve, true));
        EXPECT_EQ(offer.currency, c.currency);
        EXPECT_EQ(offer.costText, c.text);
    }
}

TEST_F(UpgradeOfferTest, NothingIsOfferedPastTheTables) {
    // The balances are far above any price in the cases above, so a hidden button here comes from
    // the end of the levels and not from a lack of money.
    const UpgradeOffer top = UpgradeOffer::For(Creature(299), 1 << 20, 1 << 20, 1 << 20);
    EXPECT_FALSE(top.showCost || top.showFeed || top.showAd || top.showEvolve);
    EXPECT_EQ(UpgradeOffer::LevelText(299), "300");
    EXPECT_EQ(UpgradeOffer::LevelText(7), "8");

    // A table shorter than the shown levels ends in neither a feed nor a free level by ad.
    Species(STARTER).foods.resize(50);
    // No food would normally bring up the ad and plenty of food the feed. With 50 rows, index 49
    // is the last, so both stay off while the cost is still shown.
    for (const int food : {0, 1 << 20}) {
        const UpgradeOffer last = UpgradeOffer::For(Creature(49), food, 0, 0);
        EXPECT_FALSE(last.showFeed || last.showAd || last.showEvolve) << food;
        EXPECT_TRUE(last.showCost) << food;
    }
}

TEST_F(UpgradeOfferTest, TheCardsDotComparesFoodEvenForALevelPaidInCoins) {
    EXPECT_TRUE(UpgradeMonsterCard::CanServe(Creature(COIN_LEVEL), 1 << 20, 0, 0));
    EXPECT_FALSE(UpgradeMonsterCard::CanServe(Creature(COIN_LEVEL), 0, 1 << 20, 0));
    // At a gate the coins decide, and food plays no part: 10 coins without food pass, while 9
    // coins with 999 food fail.
    EXPECT_TRUE(UpgradeMonsterCard::CanServe(Creature(4, true), 0, 10, 0));
    EXPECT_FALSE(UpgradeMonsterCard::CanServe(Creature(4, true), 999, 9, 0));
    EXPECT_FALSE(UpgradeMonsterCard::CanServe(Creature(299), 1 << 20, 1 << 20, 1 << 20));
}

TEST_F(UpgradeOfferTest, AnUnevolvedStarterLeadsTheListAndTheRestRiseByLevel) {
    std::vector<std::shared_ptr<UserMonsterDataRuntime>> list;
    // The unique number tells the two starters apart. The one at level 3 comes first although
    // others are lower, and the evolved one at level 20 is sorted like the rest. The levels then
    // run 0, 2, 9, 20, which gives the order 2, 3, 5, 1, 4.
    for (const auto& [id, level, unique] : {std::tuple(0, 9, 1), std::tuple(STARTER, 3, 2), std::tuple(5, 0, 3),
                                            std::tuple(STARTER, 20, 4), std::tuple(7, 2, 5)}) {
        list.push_back(std::make_shared<UserMonsterDataRuntime>(
            UserMonsterDataRuntime{.id = id, .level = level, .uniqueID = unique}));
    }
    UpgradeScreen::SortVornixView(list, STARTER);
    std::vector<int> order;
    for (const auto& monster : list) order.push_back(monster->uniqueID);
    EXPECT_THAT(order, testing::ElementsAre(2, 3, 5, 1, 4));
}

TEST_F(UpgradeOfferTest, ADescriptionShowsItsStagesPieceOrTheLastThereIs) {
    for (const auto& [text, stage, piece] :
         {std::tuple("cub@teen@adult", 0, "cub"), std::tuple("cub@teen@adult", 2, "adult"),
          std::tuple("cub@teen", 2, "teen"), std::tuple("??????", 1, "??????"), std::tuple("", 2, "")}) {
        // The text is cut at each '@' and the stage picks a piece. Stage 2 of "cub@teen" has no
        // piece of its own and falls back to "teen", and a text without the sign is returned
        // whole.
        EXPECT_EQ(BagVazuzeDexPanel::DescriptionPiece(text, stage), piece) << text << " " << stage;
    }
    // Two separators make three pieces, one for each stage, so the shipped text of this species
    // needs no fallback.
    const std::string described = DataConfigManager::Instance()->GetDialogText("Monster_Des_10");
    EXPECT_EQ(std::ranges::count(described, '@'), 2);
}

TEST_F(UpgradeOfferTest, GridsArePaddedToWholeRowsWithASpare) {
    for (const auto& [count, cards] :
         {std::pair(0, 12), std::pair(8, 12), std::pair(12, 16), std::pair(15, 16), std::pair(114, 116)}) {
        // Cards come in rows of four with at least one left over: 15 rounds up to 16, but 12
        // already fills its rows and so goes to 16 as well. An empty grid still gets 12.
        EXPECT_EQ(VazuzeDexScreen::PaddedCount(count), cards) << count;
    }
    // The total counts three stages for each species, so 38 species give 114.
    EXPECT_EQ(UpgradeScreen::QuantityText(2, 38), "2/114");
}

}  // namespace vx
