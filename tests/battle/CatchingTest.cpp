/*
 * Covers catching in two layers. The first tests call the rules directly: the pity bounds, the
 * rate of a throw, the roll and the texts of the ball rows. The CatchingTest fixture then throws
 * through a BattleState, where the counts in the battle live in the state and the pity counters
 * live in the platform's settings. Its rates start at 0, so a throw catches only if a test sets
 * rates or turns the lesson on.
 */
#include <gtest/gtest.h>

#include "battle/catching/CatchPanel.h"
#include "battle/state/BattleState.h"
#include "core/GameTest.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "platform/Platform.h"

namespace vx {
namespace {

using namespace CatchRules;

// In the cases below 49 both balls share bounds equal to the level divided by 6 and by 3, rounded
// down: 30 gives 5 and 10, 5 gives 0 and 1. From 49 on the legend ball has lower bounds than the
// rare one.
TEST(CatchRulesTest, PityBoundsFollowTheLevelBracket) {
    struct Case {
        int level;
        Pity rare;
        Pity legend;
    };
    const std::vector<Case> cases{
        {30, {5, 10}, {5, 10}}, {50, {8, 12}, {4, 7}},     {5, {0, 1}, {0, 1}},
        {48, {8, 16}, {8, 16}}, {49, {8, 12}, {4, 7}},     {69, {11, 17}, {5, 8}},
        {99, {12, 19}, {6, 9}}, {149, {24, 37}, {11, 18}}, {2, {0, 0}, {0, 0}},
    };
    for (const Case& each : cases) {
        const PityBounds bounds = BoundsFor(each.level);
        EXPECT_EQ(bounds.rare.minRequired, each.rare.minRequired) << each.level;
        EXPECT_EQ(bounds.rare.maxRequired, each.rare.maxRequired) << each.level;
        EXPECT_EQ(bounds.legend.minRequired, each.legend.minRequired) << each.level;
        EXPECT_EQ(bounds.legend.maxRequired, each.legend.maxRequired) << each.level;
    }
}

TEST(CatchRulesTest, RepeatedThrowsAddTheRepeatRateAndPityDecidesLegendaryCatches) {
    const PityBounds level30 = BoundsFor(30);
    struct Case {
        const char* what;
        int thrown;
        bool isLegendary;
        int kind;
        int pityThrown;
        int rate;
    };
    // A first-throw rate of 20 and a repeat rate of 5.
    const std::vector<Case> cases{
        {"the first throw", 1, false, NORMAL_BALL, 0, 20},
        {"the second", 2, false, NORMAL_BALL, 0, 30},
        {"the third", 3, false, NORMAL_BALL, 0, 35},
        {"a legend ball below the least", 1, true, LEGEND_BALL, 4, 0},
        {"a legend ball at the least", 1, true, LEGEND_BALL, 5, 20},
        {"a legend ball below the most", 2, true, LEGEND_BALL, 9, 30},
        {"a legend ball at the most", 2, true, LEGEND_BALL, 10, 100},
        {"a rare ball follows its own counter", 1, true, RARE_BALL, 4, 0},
        {"a normal ball has no pity", 1, true, NORMAL_BALL, 0, 20},
        {"pity is only for legendary creatures", 1, false, LEGEND_BALL, 0, 20},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ThrowRate(20, 5, each.thrown, each.isLegendary, each.kind, each.pityThrown, level30), each.rate)
            << each.what;
    }
    // Shown before a throw: one repeat step below what the throw then rolls, from the second throw on.
    EXPECT_EQ(ShownRate(20, 5, 0), 20);
    // After one throw the panel shows 20 + 1 x 5 = 25, while the second throw rolls against 30.
    EXPECT_EQ(ShownRate(20, 5, 1), 25);
    EXPECT_EQ(ShownRate(20, 5, 2), 30);
    // At level 5 the bounds are 0 and 1, so a single counted throw reaches the most and gives 100
    // even though both rates are 0.
    EXPECT_EQ(ThrowRate(0, 0, 1, true, LEGEND_BALL, 1, BoundsFor(5)), 100);
}

TEST(CatchRulesTest, TheRollCatchesUpToTheRateAndAlwaysInTheLesson) {
    struct Case {
        int draw, rate;
        bool isLesson, catches;
    };
    // A draw equal to the rate still catches, so a rate of 1 succeeds on a draw of 1. Rates of 0
    // and below fail, except in the lesson, which ignores the rate.
    const std::vector<Case> cases{{1, 1, false, true},  {2, 1, false, false}, {99, 99, false, true},
                                  {1, 0, false, false}, {99, 0, true, true},  {50, -5, false, false}};
    for (const Case& each : cases) EXPECT_EQ(Catches(each.draw, each.rate, each.isLesson), each.catches);
}

TEST(CatchRulesTest, TheLevelBandsOfARow) {
    // Each range is the last level of its band: 10 still takes the first rate and 11 the second.
    // Levels past the fourth range take the fifth.
    BallRate row{.Range1 = 10, .Range2 = 20, .Range3 = 30, .Range4 = 40};
    row.Rate1_1 = 1, row.Rate1_2 = 2, row.Rate1_3 = 3, row.Rate1_4 = 4, row.Rate1_5 = 5;
    row.Rate3_5 = 35;
    const std::vector<std::pair<int, int>> levels{{0, 1}, {10, 1}, {11, 2}, {20, 2}, {30, 3}, {40, 4}, {41, 5}};
    for (const auto& [level, rate] : levels) EXPECT_EQ(row.Rate(NORMAL_BALL, level), rate) << level;
    // The legend ball reads the third set of rates, and 99 lies beyond the last range of 40, so
    // the fifth rate of that set applies.
    EXPECT_EQ(row.Rate(LEGEND_BALL, 99), 35);
}

TEST(CatchRulesTest, EachBallRowWritesItsRateAndWhatIsLeftOfItsLimit) {
    EXPECT_EQ(CatchPanel::RateText(NORMAL_BALL, 60), "Catch rate: <color=green>60%</color>");
    EXPECT_EQ(CatchPanel::RateText(RARE_BALL, 5), "Catch rate: <color=red>5%</color>");
    EXPECT_EQ(CatchPanel::RateText(LEGEND_BALL, 100), "Catch rate: <color=orange>100%</color>");
    // The text shows what is left, not what was thrown: 4 of 5 leaves 1. With 7 thrown the
    // remainder would be -2 and is held at 0.
    EXPECT_EQ(CatchPanel::LimitText(0, 5), "Limit: 5/5");
    EXPECT_EQ(CatchPanel::LimitText(4, 5), "Limit: 1/5");
    EXPECT_EQ(CatchPanel::LimitText(5, 5), "Limit: 0/5");
    EXPECT_EQ(CatchPanel::LimitText(7, 5), "Limit: 0/5");
}

class CatchingTest : public GameTest {
protected:
    CatchingTest() {
        state.monsterLevel = 30;
        state.CheckBallRequired(state.monsterLevel);
        // Level 30 lies inside the first range of 100, so the tests that need a rate set just the
        // first column.
        state.ballRate = state.firstBallRate = {.Range1 = 100, .Range2 = 200, .Range3 = 300, .Range4 = 400};
    }

    static int Setting(std::string_view key) { return Platform::Get().settings.GetInt(key); }

    BattleState state;
};

TEST_F(CatchingTest, ThrowsCountInTheBattleAndForPityAcrossCreatures) {
    OtherData().tutCatch = false;
    state.monsterRarity = 0;
    // Rows of 0 never catch, so the counters run on.
    state.ThrowCatchBall(RARE_BALL);
    state.ThrowCatchBall(RARE_BALL);
    // The rates are filled in after the throws, since a rate above 0 could have turned one of them
    // into a catch. firstBallRate holds the base of 20 and ballRate the repeat rate of 5.
    state.firstBallRate.Rate2_1 = 20;
    state.ballRate.Rate2_1 = 5;
    EXPECT_EQ(state.ballCount2, 2);
    EXPECT_EQ(state.ballCount, 2);
    // Rare balls at a normal creature still count towards the next legendary one.
    EXPECT_EQ(Setting(BattleState::RARE_BALL_THROWED), 2);
    EXPECT_EQ(state.CalculateCatchRate(RARE_BALL), 20 + 2 * 5);
    EXPECT_EQ(state.ShowCatchRate(RARE_BALL), 30);
}

TEST_F(CatchingTest, CatchingALegendaryCreatureClearsOnlyThatBallsPity) {
    Platform::Get().settings.SetInt(BattleState::LEGEND_BALL_THROWED, 3);
    Platform::Get().settings.SetInt(BattleState::RARE_BALL_THROWED, 9);
    // A rarity of 1 makes the creature legendary, which the pity reset depends on.
    state.monsterRarity = 1;
    // While the lesson runs every ball catches, so this rare ball is a catch.
    OtherData().tutCatch = true;
    state.ThrowCatchBall(RARE_BALL);
    EXPECT_EQ(Setting(BattleState::RARE_BALL_THROWED), 0);
    EXPECT_EQ(Setting(BattleState::LEGEND_BALL_THROWED), 3);
    // The saved count reads 0 after the catch, while ballCount2 in memory still holds the throw.
    EXPECT_EQ(Setting(BattleState::BALL_COUNT_KEYS[1]), 0);
    EXPECT_EQ(state.ballCount2, 1);
}

}  // namespace
}  // namespace vx
