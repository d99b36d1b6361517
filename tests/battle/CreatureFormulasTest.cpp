/*
 * Pins the arithmetic of creatures in battle with worked values: level growth, attack, skill
 * damage, type factors, health and its text. Where a half is rounded, the expected result is the
 * even neighbour, so tables that look uneven are right and a switch to rounding halves up would
 * fail them. The ChanceBag tests use seeded random sources but assert only what holds for any
 * order of the bag, namely how many successes a full run contains.
 */
#include <gtest/gtest.h>

#include "battle/creature/ChanceBag.h"
#include "battle/creature/CreatureFormulas.h"
#include "core/data/DataConfigManager.h"
#include "engine/math/Random.h"

namespace vx {
namespace {

using namespace CreatureFormulas;

TEST(CreatureFormulasTest, TheLevelFactorClimbsForFortyNineLevelsAndStartsAgain) {
    // The growth is 0.004 for each step of (level + 1) modulo 50. Level 48 has 49 steps and gives
    // 1.196, level 49 wraps to none and gives 1, and level 298 is back at 49 steps.
    for (const auto& [level, factor] : std::vector<std::pair<int, float>>{
             {0, 1.004f}, {1, 1.008f}, {48, 1.196f}, {49, 1.0f}, {50, 1.004f}, {99, 1.0f}, {298, 1.196f}}) {
        EXPECT_FLOAT_EQ(LevelFactor(level), factor) << "level " << level;
    }
}

TEST(CreatureFormulasTest, AttackIsTheTableAttackOverFiveAndAHalfFloored) {
    struct Case {
        float xRandDamage;
        int level;
        float tableAttack;
        float attack;
    };
    for (const Case& each : {
             Case{1, 0, 55, 10},       // 1.004 x 10 = 10.04
             Case{0.85f, 0, 55, 8},    // 8.534
             Case{1, 48, 55, 11},      // 11.96
             Case{1, 49, 55, 10},      // the factor is back at 1
             Case{0.9f, 20, 110, 19},  // 1.084 x 20 x 0.9 = 19.51
             Case{1, 0, 20, 3},        // 3.65: the least table attack gives a hit of 3
             // 1.012 x 375 / 5.5 is 69 and 1.012 x 875 / 5.5 is 161; in single precision the first comes out whole
             // and the second a hair below, which the floor keeps.
             Case{1, 2, 375, 69},
             Case{1, 2, 875, 160},
         }) {
        // The floor leaves a whole number, so an exact comparison is possible here, unlike for the
        // factor itself.
        EXPECT_EQ(LoadAttack(each.xRandDamage, each.level, each.tableAttack), each.attack)
            << each.xRandDamage << " " << each.level << " " << each.tableAttack;
    }
}

TEST(CreatureFormulasTest, SkillDamageFloorsTheBaseAndRoundsThePower) {
    // The base is floored before the power is applied: 10.04 becomes 10, and 150 percent of it is
    // 15. A power of -1 leaves the base as it is.
    EXPECT_EQ(SkillAttack(0, 55, 150), 15);
    EXPECT_EQ(SkillAttack(0, 55, -1), 10);
    EXPECT_EQ(SkillAttack(0, 55, 125), 12);  // 12.5 rounds to even
    EXPECT_EQ(SkillAttack(0, 55, 135), 14);  // 13.5 rounds to even
    EXPECT_EQ(SkillAttack(48, 55, 100), 11);
    EXPECT_EQ(SkillAttack(2, 375, 100), 69);  // the table attack is taken before the division
}

TEST(CreatureFormulasTest, DamageDoublesWhenCriticalThenTakesTheTypeFactorAndRoundsHalfToEven) {
    struct Case {
        float damage;
        float counter;
        bool isCrit;
        float atk;
    };
    // A critical hit doubles the damage before the type factor: 10 x 2 x 0.75 = 15. Halves go to
    // the even side, so 4.5 becomes 4 but 7.5 becomes 8.
    for (const Case& each : {
             Case{10, 0.75f, true, 15},
             Case{3, 1.5f, false, 4},
             Case{5, 1.5f, false, 8},
             Case{10, 2, false, 20},
             Case{11, 0.75f, false, 8},  // 8.25
             Case{7, 0.8f, true, 11},    // 11.2
             Case{12.5f, 1, false, 12},
         }) {
        EXPECT_EQ(CalculateDamage(each.damage, each.counter, each.isCrit), each.atk)
            << each.damage << " x " << each.counter << (each.isCrit ? " critical" : "");
    }
}

TEST(CreatureFormulasTest, TheTypeTableGoesFromAttackerToDefender) {
    // The order gives each type its index in the table, so it must not be rearranged.
    enum { GRASS, FIRE, WATER, ELECTRIC, ICE, GHOST };
    // Fire against grass is 2 and grass against fire 0.75, so swapping the two arguments would
    // show up here.
    EXPECT_EQ(DataConfigManager::GetCouterValue(FIRE, GRASS), 2);
    EXPECT_EQ(DataConfigManager::GetCouterValue(GRASS, FIRE), 0.75f);
    EXPECT_EQ(DataConfigManager::GetCouterValue(ELECTRIC, GHOST), 1);
    EXPECT_EQ(DataConfigManager::GetCouterValue(GRASS, WATER), 1.5f);
    EXPECT_EQ(DataConfigManager::GetCouterValue(WATER, GRASS), 0.75f);
}

TEST(CreatureFormulasTest, HealthAfterAHitStopsAtZeroAndKeepsOneDecimal) {
    // 30 - 45 would be -15 and is held at 0.
    EXPECT_EQ(HealthAfterHit(30, 45), 0);
    EXPECT_EQ(HealthAfterHit(40, 27.5f), 12.5f);
    EXPECT_FLOAT_EQ(HealthAfterHit(10.25f, 0), 10.2f);  // 102.5 tenths rounds to even
    EXPECT_FLOAT_EQ(HealthAfterHit(10.35f, 0), 10.4f);
}

TEST(CreatureFormulasTest, AStatChangeIsAPercentageOfTheStatRounded) {
    EXPECT_EQ(StatAmount(40, 50), 20);
    // A negative percentage gives a negative amount, so the same rule serves for lowering a stat.
    EXPECT_EQ(StatAmount(40, -50), -20);
    EXPECT_EQ(StatAmount(25, 10), 2);  // 2.5 rounds to even
    EXPECT_EQ(StatAmount(35, 10), 4);
}

TEST(CreatureFormulasTest, ABagHoldsAsManyDrawsAsTheChanceGoesIntoAHundred) {
    // 100 / 16.6 is about 6.02, which makes a bag of 6. One success per bag then comes close to
    // the chance asked for.
    EXPECT_EQ(BagSize(16.6f), 6);
    EXPECT_EQ(BagSize(20), 5);
    EXPECT_EQ(BagSize(25), 4);
    EXPECT_EQ(BagSize(33.33f), 3);
}

TEST(CreatureFormulasTest, HealthTextShortensMillionsAndBillions) {
    // Halves round to even here too, so 1.5 and 2.5 million both read 2M. 999500000 is still
    // written in millions, as 1000M, while 999999999 already counts as a billion.
    for (const auto& [health, text] : std::vector<std::pair<int, std::string>>{{0, "0"},
                                                                               {999'999, "999999"},
                                                                               {1'000'000, "1M"},
                                                                               {1'500'000, "2M"},
                                                                               {2'500'000, "2M"},
                                                                               {999'500'000, "1000M"},
                                                                               {999'999'999, "1B"},
                                                                               {2'147'483'647, "2B"}}) {
        EXPECT_EQ(FormatHealthStat(health), text) << health;
    }
}

TEST(ChanceBagTest, EachRunOfTheBagHoldsExactlyOneSuccess) {
    Random random(7);
    ChanceBag bag;
    bag.Fill(16.6f, random);
    for (int run = 0; run < 20; ++run) {
        int successes = 0;
        // Six draws are one full bag at 16.6 percent. Twenty runs go through the bag again and
        // again, so the count must also hold after it starts over.
        for (int draw = 0; draw < 6; ++draw) successes += bag.Draw(0, random);
        EXPECT_EQ(successes, 1) << "run " << run;
    }
}

TEST(ChanceBagTest, TheFirstDrawsUpToTheMinimumAreRefusedWithoutTakingFromTheBag) {
    Random random(3);
    ChanceBag bag;
    bag.Fill(33.33f, random);
    // A copy of the untouched bag, to show that refused draws change neither its count nor its
    // position.
    const ChanceBag filled = bag;
    for (int draw = 0; draw < 3; ++draw) EXPECT_FALSE(bag.Draw(3, random));
    EXPECT_EQ(bag.count, filled.count);
    EXPECT_EQ(bag.position, filled.position);
    int successes = 0;
    // The minimum has been passed by now, so these three draws empty the bag of 3 and must meet
    // its one success.
    for (int draw = 0; draw < 3; ++draw) successes += bag.Draw(3, random);
    EXPECT_EQ(successes, 1);
}

TEST(ChanceBagTest, ABagThatWasNeverFilledNeverSucceeds) {
    Random random;
    ChanceBag bag;
    // An unfilled bag has nothing to draw from and must answer false even with a minimum of 0.
    for (int draw = 0; draw < 5; ++draw) EXPECT_FALSE(bag.Draw(0, random));
}

}  // namespace
}  // namespace vx
