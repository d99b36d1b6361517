/*
 * Checks the rules of the dice board through the static functions of MonopolyBoard and through the
 * saved event record. The plain tests build their tables and records on the spot and compare what
 * comes back, so they need no running game. The two grant tests run on the game fixture instead,
 * because a grant writes to the shared user and bag data, which they then read back. Together they
 * follow a turn: capping the roll, ending the lap, picking the row to pay and granting it, then
 * the roll milestones and the daily reset.
 */
#include "core/GameTest.h"
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "minigames/diceboard/MonopolyBoard.h"

namespace vx {
namespace {

using DiceBoardRulesTest = GameTest;

// Every case fits the smaller of the face and 36 minus the block: a 6 from block 31 moves 36 - 31
// = 5, while a 4 from there moves its full 4.
TEST(DiceBoardRules, ARollNeverCarriesPastTheStartBlock) {
    struct Case {
        int face, block, moved;
    };
    const Case cases[]{{6, 0, 6},  {6, 29, 6}, {6, 30, 6}, {6, 31, 5}, {4, 31, 4}, {5, 31, 5},
                       {3, 33, 3}, {6, 33, 3}, {2, 33, 2}, {1, 35, 1}, {6, 35, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MonopolyBoard::CapRoll(c.face, c.block), c.moved) << c.face << " from block " << c.block;
        // A sum equal to the limit is allowed, since it is the arrival on the start block that
        // ends the lap: 30 + 6 = 36.
        EXPECT_LE(c.block + MonopolyBoard::CapRoll(c.face, c.block), MonopolyBoard::BLOCK_COUNT);
    }
}

TEST(DiceBoardRules, ALapRaisesTheLevelOnceItsLapsAreDoneUpToTheBoundOfItsKind) {
    // Row k holds the number of laps that level k takes. Eleven rows cover levels 0 to 10, so
    // level 11 deliberately finds no row.
    std::vector<MonopolyRoundConfig> rounds(11, {.count = 1});
    // Two laps at level 0 let a lap be counted without raising the level; with a count of 1 that
    // state would not occur there.
    rounds[0].count = 2;
    struct Case {
        int level, laps, bound, level_after, laps_after;
    };
    const Case cases[]{
        {0, 0, MonopolyBoard::MANUAL_LEVEL_BOUND, 0, 1},    // the first of two laps
        {0, 1, MonopolyBoard::MANUAL_LEVEL_BOUND, 1, 0},    // the second
        {9, 0, MonopolyBoard::AUTO_LEVEL_BOUND, 10, 0},     // an auto lap reaches 10...
        {10, 0, MonopolyBoard::AUTO_LEVEL_BOUND, 10, 1},    // ...and no further
        {10, 0, MonopolyBoard::MANUAL_LEVEL_BOUND, 11, 0},  // a manual one reaches 11...
        {11, 4, MonopolyBoard::MANUAL_LEVEL_BOUND, 11, 5},  // ...which has no lap count and is the last
    };
    for (const Case& c : cases) {
        // The lap starts from block 35, so the return to block 0 checked below is a real change.
        XmasEventDataRuntime event{.level = c.level, .roundCount = c.laps, .currentBlock = 35};
        // With a count of 2, the first lap only stores 1; the second completes the count, raises
        // the level to 1 and puts the laps back to 0. At the bound the level stays and the lap is
        // still added, as in 10 laps 0 becoming 10 laps 1.
        MonopolyBoard::EndLap(event, rounds, c.bound);
        EXPECT_EQ(event.level, c.level_after) << "level " << c.level << ", bound " << c.bound;
        EXPECT_EQ(event.roundCount, c.laps_after) << "level " << c.level << ", bound " << c.bound;
        EXPECT_EQ(event.currentBlock, 0);
    }
}

TEST(DiceBoardRules, ALevelIsItsFirst36RowsInFileOrderAndTheStartBlockPaysTheLast) {
    std::vector<MonopolyDataConfig> rows;
    // Two levels interleaved, and a 37th row of level 1 that no block reads.
    for (int k = 0; k < 37; ++k) {
        // The value carries the row's position within its level, so each check below shows which
        // row was read. The extra row of level 1 would be 1036.
        rows.push_back({.round = 1, .item = 101, .value = 1000 + k});
        if (k < 36) rows.push_back({.round = 0, .item = 100, .value = k});
    }
    const auto level1 = MonopolyBoard::RowsOfLevel(rows, 1);
    ASSERT_EQ(level1.size(), 36u);
    EXPECT_EQ(level1.front().value, 1000);
    EXPECT_EQ(level1.back().value, 1035);
    // Block 0 takes row 35, 1000 + 35 = 1035, and other blocks take the row of their own number.
    // Row 35 is therefore paid by both block 35 and block 0.
    EXPECT_EQ(MonopolyBoard::LandingReward(level1, 0).value, 1035) << "row 0 is never paid";
    EXPECT_EQ(MonopolyBoard::LandingReward(level1, 17).value, 1017);
    EXPECT_EQ(MonopolyBoard::LandingReward(MonopolyBoard::RowsOfLevel(rows, 0), 35).value, 35);
    // A level without rows gives an empty list, not an error.
    EXPECT_TRUE(MonopolyBoard::RowsOfLevel(rows, 2).empty());
}

TEST(DiceBoardRules, TheTablesReadTheirCapitalisedAndPlainKeys) {
    // The empty object still makes a row, so the list keeps the length of the array.
    const auto rewards = MonopolyBoard::ReadRewards(R"([{"round": 2, "block1": 5, "item": 110, "value": 30}, {}])");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].round, 2);
    EXPECT_EQ(rewards[0].item, 110);
    EXPECT_EQ(rewards[0].value, 30);
    EXPECT_EQ(rewards[1].item, 0) << "a missing key leaves 0";
    const auto milestones = MonopolyBoard::ReadMilestones(R"([{"Turn": 50, "Item": 113, "Value": 24}])");
    ASSERT_EQ(milestones.size(), 1u);
    EXPECT_EQ(milestones[0].Turn, 50);
    EXPECT_EQ(milestones[0].Value, 24);
    EXPECT_EQ(MonopolyBoard::ReadRounds(R"([{"roundID": 0, "count": 3}])").at(0).count, 3);
}

TEST_F(DiceBoardRulesTest, MilestonesGiveEquipmentForHoursAndShowItInMinutes) {
    using enum BagAssetType;
    // The order inside shown is the creature flag, the id, the amount or minutes, and the asset
    // type. Currencies use negative ids: -1 food, -2 coins, -3 diamonds.
    struct Case {
        int item, value;
        CollectRewardPopup::Item shown;
        /// For equipment: the minutes that it lasts, 0 for good.
        int minutes;
    };
    // The value of timed equipment is in hours: 24 gives 24 * 60 = 1440 minutes. For the other
    // kinds it passes through as the amount.
    const Case cases[]{
        {113, 24, {false, 100, 1440, Equipment}, 1440},
        {110, 2, {false, 1, 120, Equipment}, 120},
        {112, 5, {false, 10, 0, Equipment}, 0},
        {114, 0, {false, 11, 0, Equipment}, 0},
        {101, 500, {false, -2, 500, Coin}, -1},
        {100, 40, {false, -1, 40, Food}, -1},
        {102, 7, {false, -3, 7, Diamond}, -1},
        {105, 2, {false, 136, 2, Item}, -1},
        {106, 3, {false, 70, 3, Item}, -1},
        {24, 29, {true, 24, 29, Item}, -1},
    };
    for (const Case& c : cases) {
        // The call both pays the reward and returns what the popup shows. All cases pay into one
        // save, so the totals after the loop depend on the whole table.
        const CollectRewardPopup::Item shown = MonopolyBoard::GrantMilestone(c.item, c.value);
        EXPECT_EQ(shown.isMonster, c.shown.isMonster) << c.item;
        EXPECT_EQ(shown.data0, c.shown.data0) << c.item;
        EXPECT_EQ(shown.data1, c.shown.data1) << c.item;
        EXPECT_EQ(shown.bagAssetType, c.shown.bagAssetType) << c.item;
        // -1 marks a reward that is not equipment, so there is no piece to look up.
        if (c.minutes < 0) continue;
        const auto piece = BagData().GetEquipment(c.shown.data0);
        ASSERT_TRUE(piece) << c.item;
        EXPECT_EQ(piece->haveExpired, c.minutes != 0) << c.item;
        if (c.minutes != 0) {
            // The clock moves on between the grant and this check, hence the tolerance of one
            // minute.
            EXPECT_NEAR((piece->expiredDate - RealTimeCounter::Now()).TotalMinutes(), c.minutes, 1) << c.item;
        }
    }
    EXPECT_EQ(UserData().Coin(), 500);
    EXPECT_EQ(BagData().CountOf(136), 2);
}

TEST_F(DiceBoardRulesTest, ABlockGivesEquipmentForMinutesAndACreatureAtItsLevel) {
    // Item 110 is the same equipment as in the milestones, but here the value is already in
    // minutes: 30 stays 30, where a milestone's 2 becomes 120.
    MonopolyBoard::GrantBlockReward(110, 30);
    const auto bicycle = BagData().GetEquipment(1);
    ASSERT_TRUE(bicycle);
    EXPECT_TRUE(bicycle->haveExpired);
    EXPECT_NEAR((bicycle->expiredDate - RealTimeCounter::Now()).TotalMinutes(), 30, 1);
    MonopolyBoard::GrantBlockReward(111, 0);
    EXPECT_TRUE(BagData().IsOwnEquipment(2)) << "0 minutes is for good";
    MonopolyBoard::GrantBlockReward(104, 2);
    EXPECT_EQ(BagData().CountOf(135), 2);
    const int creatures = UserData().GetTotalMonsters();
    MonopolyBoard::GrantBlockReward(14, 9);
    EXPECT_EQ(UserData().GetTotalMonsters(), creatures + 1);
}

TEST(DiceBoardRules, AMilestoneWaitsForItsRollsAndAClaimIsKeptByThem) {
    const std::vector<MonopolyAchievementData> milestones{{.Turn = 50, .Item = 101, .Value = 1}};
    XmasEventDataRuntime event{.totalRoundCount = 49};
    EXPECT_FALSE(MonopolyBoard::HasUnclaimedMilestone(milestones, event));
    event.totalRoundCount = 50;
    EXPECT_TRUE(MonopolyBoard::HasUnclaimedMilestone(milestones, event));
    // A claim is stored as the milestone's Turn, not as its index in the table, so two milestones
    // with the same Turn would share one claim.
    event.achievementClaimed = {50};
    EXPECT_FALSE(MonopolyBoard::HasUnclaimedMilestone(milestones, event));
}

TEST(DiceBoardRules, ANewDayClearsTheQuestsAndKeepsTheBoard) {
    XmasEventDataRuntime event{.dailyDiceClaimed = true,
                               .catchVornixCompleted = true,
                               .winRPSClaimed = true,
                               .level = 3,
                               .totalRoundCount = 40,
                               .roundCount = 1,
                               .currentBlock = 12,
                               .achievementClaimed = {5, 10}};
    event.ResetDailyData();
    // True means that the free dice can be claimed; dailyDiceClaimed is the flag that records the
    // claim.
    EXPECT_TRUE(event.hasClaimedDiceToday) << "the free dice are claimable";
    EXPECT_FALSE(event.dailyDiceClaimed || event.catchVornixCompleted || event.winRPSClaimed);
    EXPECT_EQ(event.level, 3);
    EXPECT_EQ(event.totalRoundCount, 40);
    EXPECT_EQ(event.roundCount, 1);
    EXPECT_EQ(event.currentBlock, 12);
    EXPECT_EQ(event.achievementClaimed, (std::vector<int>{5, 10}));
}

}  // namespace
}  // namespace vx
