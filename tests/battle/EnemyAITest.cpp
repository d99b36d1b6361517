/*
 * Checks the enemy's choices as plain functions: a level's table and a ready-made draw go in, and
 * the choice comes out, with no battle running. The tables come from one default-built EnemyAI, so
 * the expected numbers also pin its built-in rates. Chance is passed in as a number except in the
 * shuffle, where two generators with the same seed are compared. Most tests walk a list of cases
 * and carry on after a mismatch.
 */
#include <gtest/gtest.h>

#include "battle/turns/EnemyAI.h"
#include "core/data/Element.h"
#include "engine/math/Random.h"

namespace vx {
namespace {

// These index the rows and columns of ELEMENT_COUNTERS, so their values must agree with that
// table's order.
constexpr int GRASS = 0, FIRE = 1, WATER = 2;

const EnemyAI ai;

TEST(EnemyAITest, TheWeightedChoiceSplitsTheDrawsOfEachLevel) {
    struct Case {
        int level;
        int draw;
        int choice;
    };
    // Draws run 0 to 100: easy takes 0 for 0..20, 1 for 21..70 and 2 above; hardest always 0.
    const std::vector<Case> cases{{0, 0, 0},  {0, 20, 0}, {0, 21, 1}, {0, 70, 1}, {0, 71, 2},  {0, 100, 2}, {1, 40, 0},
                                  {1, 90, 1}, {1, 91, 2}, {2, 85, 0}, {2, 86, 1}, {2, 100, 1}, {3, 100, 0}};
    for (const Case& each : cases) {
        EXPECT_EQ(EnemyAI::RandomFnc(ai.selectRates[each.level], each.draw), each.choice)
            << "level " << each.level << " draw " << each.draw;
    }
}

// Counters and healths run in parallel, one entry per foe, and the result is an index into them.
// With 2 sought, {1, 2} gives index 1 although that foe is the healthier one: a lone match
// outranks health. A single foe that doesn't match still gives 0.
TEST(EnemyAITest, TheTargetIsTheFirstOfTheSoughtCounterOrTheWeakerOfTheFirstTwo) {
    struct Case {
        float sought;
        std::vector<float> counters;
        std::vector<float> healths;
        int target;
    };
    const std::vector<Case> cases{
        {2, {1, 2}, {10, 50}, 1},
        // The first matches, and so does the second: the weaker of the two, the second on a tie.
        {2, {2, 2}, {50, 10}, 1},
        {2, {2, 2}, {10, 10}, 1},
        {2, {2, 2}, {9, 10}, 0},
        {2, {2, 1}, {50, 10}, 0},
        // The sought 0.5 is never in the table, so that choice falls to the health rule.
        {0.5f, {0.75f, 0.8f}, {30, 20}, 1},
        {1, {2}, {30}, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(EnemyAI::ChooseTarget(each.sought, each.counters, each.healths), each.target);
    }
    EXPECT_EQ(EnemyAI::SoughtCounter(0), 2.0f);
    EXPECT_EQ(EnemyAI::SoughtCounter(2), 0.5f);
}

// An empty reserve, or one holding just the creature's own element, gives 0 before any foe is
// weighed: 100 * 0.75 = 75 would knock out the foe with 10 health, yet the rate stays 0. Next
// comes the knock-out, then the advantage, then the rate for neither.
TEST(EnemyAITest, TheSwapChanceLooksForAKnockOutThenAnAdvantage) {
    using Foe = EnemyAI::Foe;
    const EnemyAI::IntRow easy = ai.swapRates[0];
    const EnemyAI::IntRow hard = ai.swapRates[2];
    const EnemyAI::IntRow hardest = ai.swapRates[3];
    struct Case {
        const char* what;
        EnemyAI::IntRow row;
        float attack;
        std::vector<int> reserve;
        std::vector<Foe> foes;
        int rate;
    };
    // Fire beats Grass 2 to 1, and Water resists it.
    ASSERT_EQ(ELEMENT_COUNTERS[FIRE][GRASS], 2);
    ASSERT_EQ(ELEMENT_COUNTERS[FIRE][WATER], 0.75f);
    const std::vector<Case> cases{
        {"no reserve", easy, 100, {}, {{WATER, 10}}, 0},
        {"only its own element waits", easy, 100, {FIRE, FIRE}, {{WATER, 10}}, 0},
        {"it could knock a creature out", easy, 30, {WATER}, {{WATER, 22.5f}}, 50},
        {"it could knock the second out", easy, 30, {WATER}, {{FIRE, 500}, {WATER, 20}}, 50},
        {"it beats the foe", hard, 10, {WATER}, {{GRASS, 500}}, 10},
        {"nothing stands out", hard, 10, {WATER}, {{FIRE, 500}}, 40},
        {"hardest could knock out", hardest, 30, {GRASS}, {{WATER, 20}}, 0},
        {"hardest with nothing special", hardest, 10, {GRASS}, {{FIRE, 500}}, 60},
        {"an empty field", easy, 100, {WATER}, {}, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(EnemyAI::SwapRate(each.row, FIRE, each.attack, each.reserve, each.foes), each.rate) << each.what;
    }
}

TEST(EnemyAITest, TheSwapChoiceTakesTheWeakestThatTheElementBeatsAndNoPendingOne) {
    using Candidate = EnemyAI::Candidate;
    const std::vector<Candidate> withStrong{{1, 5, 11}, {2, 900, 12}, {2, 300, 13}, {0.75f, 1, 14}};
    EXPECT_EQ(EnemyAI::SwapOrder(withStrong, {}), (std::vector{13, 12, 11, 14}));
    // Without a creature that it beats, the groups go from the lowest counter up; equal scores keep reserve order.
    const std::vector<Candidate> withoutStrong{{1, 5, 11}, {0.75f, 7, 12}, {0.75f, 7, 13}, {1.5f, 1, 14}};
    EXPECT_EQ(EnemyAI::SwapOrder(withoutStrong, {}), (std::vector{12, 13, 11, 14}));
    // The pending 12 and 13 are the two that the element beats. The rest still run from the higher
    // counter down, 1 before 0.75, so the order is settled with the pending ones counted in.
    EXPECT_EQ(EnemyAI::SwapOrder(withStrong, {13, 12}), (std::vector{11, 14}));
}

TEST(EnemyAITest, EachLevelFillsTheBagWithItsStrengths) {
    struct Case {
        int level;
        std::vector<int> bag;
    };
    // A bag holds indexes that BonusOf turns into factors. The hardest level's {1, 2, 2} averages
    // (1.25 + 1.5 + 1.5) / 3, about 1.42, while the easiest has nothing but 1.
    const std::vector<Case> cases{{0, {0}}, {1, {0, 1, 2}}, {2, {1, 1, 2}}, {3, {1, 2, 2}}};
    for (const Case& each : cases) EXPECT_EQ(EnemyAI::FillBag(ai.bonusAtk[each.level]), each.bag);
    EXPECT_EQ(EnemyAI::BonusOf(0), 1.0f);
    EXPECT_EQ(EnemyAI::BonusOf(1), 1.25f);
    EXPECT_EQ(EnemyAI::BonusOf(2), 1.5f);

    // The shuffle exchanges from the last entry down, each with a draw below it.
    std::vector<int> bag{0, 1, 2, 3};
    Random random(7);
    // The same seed yields the same draws, so the manual shuffle matches only if RandomSort draws
    // with the same bounds in the same order.
    Random expected(7);
    std::vector<int> manual = bag;
    for (int n = 4; n >= 2; --n) std::swap(manual[expected.Range(0, n)], manual[n - 1]);
    EXPECT_EQ(EnemyAI::RandomSort(bag, random), manual);
}

TEST(EnemyAITest, SkillsNeedAStageTheDrawAndThePoints) {
    struct Case {
        const char* what;
        int stage;
        bool canUse1, canUse2;
        int rate, draw;
        float points;
        int choice;
    };
    // With these costs, 7 points pay for either skill, 6 exactly pay for the second, and 3.9 fall
    // just short of the first.
    const float cost1 = 4, cost2 = 6;
    const std::vector<Case> cases{
        {"stage 0 never", 0, true, true, 100, 0, 99, EnemyAI::NO_SKILL},
        {"no skill open", 2, false, false, 100, 0, 99, EnemyAI::NO_SKILL},
        {"the draw is above the rate", 1, true, false, 20, 21, 99, EnemyAI::NO_SKILL},
        {"the draw equals the rate", 1, true, false, 20, 20, 99, EnemyAI::SKILL_1},
        {"the first is preferred", 2, true, true, 100, 100, 7, EnemyAI::SKILL_1},
        {"only the second is affordable", 2, false, true, 100, 50, 6, EnemyAI::SKILL_2},
        {"neither is affordable", 2, true, true, 100, 50, 3.9f, EnemyAI::NO_SKILL},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(EnemyAI::SkillChoiceOf(each.stage, each.canUse1, each.canUse2, each.rate, each.draw, each.points,
                                         cost1, cost2),
                  each.choice)
            << each.what;
    }
}

}  // namespace
}  // namespace vx
