/*
 * Checks the small static rules behind the battle screen's widgets by calling them with plain
 * values, so no scene or panel has to be built. Most tests run a table of inputs placed on both
 * sides of a threshold, and the streamed values name the row that failed. The stored battle speed
 * is the exception: it is read through the platform's settings, so its test runs on the engine
 * fixture.
 */
#include <gtest/gtest.h>

#include "battle/ui/DamageBonusPanel.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/MonsterSkillPanel.h"
#include "battle/ui/PickupPanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

// The bands start at 0, 20 and 100 and end before 300: 19 gives picture 0, 20 gives 1, 299 gives
// 2. Levels outside them, -1 and 300, fall back to 0, while a legendary creature gets 2 whatever
// its level.
TEST(BattleScreenRules, BallPicturesGoByStoredLevelAndLegendsGetTheBest) {
    struct Case {
        int level;
        bool isLegend;
        int ball;
    };
    for (const auto& [level, isLegend, ball] : std::initializer_list<Case>{{0, false, 0},
                                                                           {19, false, 0},
                                                                           {20, false, 1},
                                                                           {99, false, 1},
                                                                           {100, false, 2},
                                                                           {299, false, 2},
                                                                           {300, false, 0},
                                                                           {-1, false, 0},
                                                                           {0, true, 2},
                                                                           {300, true, 2}}) {
        EXPECT_EQ(ZKRGuiManager::GetBallImageIdx(level, isLegend), ball) << level << (isLegend ? " legendary" : "");
    }
}

TEST(BattleScreenRules, EachBarHasItsOwnTableAndOutsideTheSegmentsPaysMost) {
    const std::vector<std::vector<float>> tables{
        {1, 1.25f, 1.5f, 1.25f, 1}, {1, 1.25f, 1.5f, 1, 1.25f}, {1, 1.25f, 1, 1.5f, 1}};
    for (int table = 0; table < 3; ++table) {
        // Segments run from 0 to 4, so -1 and 5 step just past either end, where the multiplier is
        // 1.5 in each table.
        for (int segment = -1; segment <= 5; ++segment) {
            const float expected = segment < 0 || segment > 4 ? 1.5f : tables[table][segment];
            EXPECT_EQ(ZKR::DamageBonusPanel::Multiplier(table, segment), expected) << table << ", " << segment;
        }
    }
    // A bad table is treated differently from a bad segment: the result tests false instead of
    // falling back to 1.5.
    EXPECT_FALSE(ZKR::DamageBonusPanel::Multiplier(3, 2));
    EXPECT_FALSE(ZKR::DamageBonusPanel::Multiplier(-1, 2));
}

TEST(BattleScreenRules, TheCollectionGridIsWholeRowsWithOneCardToSpare) {
    // Rows hold four cards and at least three rows are shown. 11 unlocked still fit in 12, but 12
    // would fill the grid exactly, so a further row makes it 16.
    for (const auto& [unlocked, cards] : {std::pair(0, 12), {11, 12}, {12, 16}, {13, 16}, {16, 20}}) {
        EXPECT_EQ(ZKR::PickupPanel::GridCardCount(unlocked), cards) << unlocked;
    }
}

TEST(BattleScreenRules, TheSpeedCyclesThroughThreeStepsAndAnyOtherGoesBackToOne) {
    for (const auto& [speed, next, sprite] :
         {std::tuple(1.0f, 1.5f, 0), {1.5f, 2.0f, 1}, {2.0f, 1.0f, 2}, {3.0f, 1.0f, 2}}) {
        EXPECT_EQ(ZKR::InGamePanel::NextBattleSpeed(speed), next) << speed;
        EXPECT_EQ(ZKR::InGamePanel::SpeedSpriteIndex(speed), sprite) << speed;
    }
}

using BattleSpeedSetting = EngineTest;

TEST_F(BattleSpeedSetting, OnlyOneOfTheThreeSpeedsIsTakenFromTheSettings) {
    // Nothing has been stored by this test yet, so this is the default.
    EXPECT_EQ(ZKR::InGamePanel::StoredBattleSpeed(), 1);
    // A damaged file could otherwise stop the battle's clock, run it backwards or race it.
    for (const auto& [stored, speed] :
         {std::pair(1.5f, 1.5f), {2.0f, 2.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}, {1.75f, 1.0f}, {1e30f, 1.0f}}) {
        platform->settings.SetFloat("battle_speed", stored);
        EXPECT_EQ(ZKR::InGamePanel::StoredBattleSpeed(), speed) << stored;
    }
    // Text under the same key must also read as the default speed.
    platform->settings.SetString("battle_speed", "fast");
    EXPECT_EQ(ZKR::InGamePanel::StoredBattleSpeed(), 1);
}

TEST(BattleScreenRules, TheSkillRatioIsClampedAndAFreeSkillIsFull) {
    // 9 points of 4 would be 2.25 and is cut to 1. A cost of 0 has to be answered before the
    // division, and counts as full.
    for (const auto& [points, cost, ratio] : {std::tuple(0.0f, 4.0f, 0.0f),
                                              {2.0f, 4.0f, 0.5f},
                                              {4.0f, 4.0f, 1.0f},
                                              {9.0f, 4.0f, 1.0f},
                                              {1.0f, 0.0f, 1.0f}}) {
        EXPECT_EQ(MonsterSkillPanel::Ratio(points, cost), ratio) << points << " of " << cost;
    }
}

}  // namespace
}  // namespace vx
