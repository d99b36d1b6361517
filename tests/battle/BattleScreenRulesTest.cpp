#include <gtest/gtest.h>

#include "battle/ui/DamageBonusPanel.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/MonsterSkillPanel.h"
#include "battle/ui/PickupPanel.h"
#include "battle/ui/ZKRGuiManager.h"

namespace vx {
namespace {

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
        for (int segment = -1; segment <= 5; ++segment) {
            const float expected = segment < 0 || segment > 4 ? 1.5f : tables[table][segment];
            EXPECT_EQ(ZKR::DamageBonusPanel::Multiplier(table, segment), expected) << table << ", " << segment;
        }
    }
    EXPECT_FALSE(ZKR::DamageBonusPanel::Multiplier(3, 2));
    EXPECT_FALSE(ZKR::DamageBonusPanel::Multiplier(-1, 2));
}

TEST(BattleScreenRules, TheCollectionGridIsWholeRowsWithOneCardToSpare) {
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

TEST(BattleScreenRules, TheSkillRatioIsClampedAndAFreeSkillIsFull) {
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
