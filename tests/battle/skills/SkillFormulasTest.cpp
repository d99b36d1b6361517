/*
 * Pins down the arithmetic behind skills with tables of inputs and results, without a battle or a
 * scene. The cases sit on the edges where a small change of formula would show: exact ties,
 * halves, zero vectors and values out of range. The step test also fixes how many steps the sky
 * effect takes, a count that the light effect's own test builds on.
 */
#include <gtest/gtest.h>

#include "battle/skills/SkillFormulas.h"
#include "support/EngineTest.h"

namespace vx {

using namespace SkillFormulas;

// -1.5 gives -1 where rounding down would give -2, and 0.99 gives 0 where rounding to nearest
// would give 1.
TEST(SkillFormulasTest, AFloatKeyIsTruncatedTowardZero) {
    const std::pair<float, int> cases[] = {{2.9f, 2}, {2, 2}, {0.99f, 0}, {-1.5f, -1}, {13.0f, 13}};
    for (const auto& [value, key] : cases) EXPECT_EQ(Key(value), key) << value;
}

// 23 of 46 equals 50 because the percentage is compared, not the raw health. Greater and Smaller
// are strict, so 100 against 100 and 40 against 40 both fail. An equation outside the enum, here
// 7, never holds.
TEST(SkillFormulasTest, HealthComparesInPercentOfTheMost) {
    struct Case {
        HPEquation equation;
        float chealth, healthStat, threshold;
        bool holds;
    };
    const Case cases[] = {
        {HPEquation::Equal, 50, 100, 50, true},    {HPEquation::Equal, 51, 100, 50, false},
        {HPEquation::Equal, 23, 46, 50, true},     {HPEquation::Greater, 100, 100, 100, false},
        {HPEquation::Greater, 61, 120, 50, true},  {HPEquation::Smaller, 39, 100, 40, true},
        {HPEquation::Smaller, 40, 100, 40, false}, {static_cast<HPEquation>(7), 10, 100, 50, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareHealth(c.equation, HealthPercent(c.chealth, c.healthStat), c.threshold), c.holds)
            << static_cast<int>(c.equation) << " " << c.chealth << "/" << c.healthStat << " " << c.threshold;
    }
}

TEST(SkillFormulasTest, HitsShareTheDamageAndAMissileFliesAtItsSpeed) {
    EXPECT_EQ(HitDamage(90, 3), 30);
    EXPECT_EQ(HitDamage(10, 3), 10.0f / 3.0f);
    EXPECT_EQ(FlightSeconds(4, 2), 2);
}

// Against a foe the attacker stops 0.5 along the target's forward, whose length doesn't count: {0,
// 0, 2} still gives z = 0.5. A zero forward leaves the target's own position. Beside an ally the
// offset runs along x towards the attacker, and with equal x it falls on the lower side, 1 - 0.5.
TEST(SkillFormulasTest, ANormalAttackStopsAheadOfItsTargetOrBesideAnAlly) {
    struct Case {
        Vec3 attacker, target, forward;
        bool besideAlly;
        Vec3 destination;
    };
    const Case cases[] = {
        {{0, 0, 3}, {0, 0, 0}, {0, 0, 2}, false, {0, 0, 0.5f}}, {{5, 0, 0}, {1, 0, 1}, {0, 0, -1}, false, {1, 0, 0.5f}},
        {{0, 0, 3}, {1, 0, 1}, {0, 0, 0}, false, {1, 0, 1}},    {{2, 0, 0}, {1, 0, 0}, {0, 0, 1}, true, {1.5f, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, true, {0.5f, 0, 0}},  {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, true, {0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(AttackDestination(c.attacker, c.target, c.forward, 0.5f, c.besideAlly), IsNear(c.destination));
    }
    EXPECT_THAT(DirectionTo({1, 0, 1}, {1, 0, 4}), IsNear(Vec3(0, 0, 1)));
    // Points this close have no usable direction, and the result is exactly zero instead of a
    // division by a tiny length.
    EXPECT_EQ(DirectionTo({1, 0, 1}, {1, 0, 1.000001f}), Vec3(0));
}

// Channels beyond 0 to 1 are clamped, so 2 gives 255 and -1 gives 0. 0.5 gives 127.5, which goes
// to the even 128.
TEST(SkillFormulasTest, ColourChannelsBecomeBytesRoundedHalfToEven) {
    const std::pair<float, int> cases[] = {{0, 0}, {1, 255}, {2, 255}, {-1, 0}, {0.5f, 128}, {0.2f, 51}, {0.502f, 128}};
    for (const auto& [channel, byte] : cases) EXPECT_EQ(ColorByte(channel), byte) << channel;
}

TEST(SkillFormulasTest, TheSkyDarkensInStepsUntilTheLightReachesItsRange) {
    LightStep step{1, 250};
    int steps = 0;
    while (step.intensity > 0.4f) {
        step = DarkenStep(step);
        ++steps;
    }
    // Twenty steps of 0.03 leave 0.40000004 in single precision, just above the range, so a twenty-first follows.
    EXPECT_EQ(steps, 21);
    // 250 plus 4 a step would pass 255 at the second step, so the alpha stops there.
    EXPECT_EQ(step.alpha, 255);
    EXPECT_EQ(DarkenStep({1, 0}).alpha, 4);

    LightStep back{0.4f, 100};
    steps = 0;
    while (back.intensity < 1) {
        back = RestoreStep(back);
        ++steps;
    }
    // And twenty steps back up stop just short of 1.
    EXPECT_EQ(steps, 21);
    // The way back takes 6 a step, as the 94 below shows, so 21 steps would take 126 from 100; the
    // alpha stops at 0.
    EXPECT_EQ(back.alpha, 0);
    EXPECT_EQ(RestoreStep({0.4f, 100}).alpha, 94);
}

}  // namespace vx
