/*
 * Plays the visuals of special skills over simulated time and checks when they strike, what they
 * deal and when they vanish. Most tests go through Fire, which shows a visual, gives the attacker
 * its attack record and releases the visual with it. The clock is then advanced to just before or
 * after an expected hit. A Ref turns false once its visual is destroyed, which is how the tests
 * see that it has cleaned up after itself.
 */
#include "battle/skills/BattleCleaveSkill.h"
#include "battle/skills/BattleMissilesSkill.h"
#include "battle/skills/BattleRainSkill.h"
#include "battle/skills/BattleSpraySkill.h"
#include "battle/skills/SkillEffect.h"
#include "battle/skills/SkillTest.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

class SpecialSkillsTest : public SkillTest {
protected:
    /// A visual of the game, shown by `attacker` at `from` and fired with a record of `damage`.
    template <class T>
    T& Fire(const std::string& visual, MonsterController& attacker, MonsterController& target, float damage,
            const Vec3& from) {
        // The attacker must own the record before FireFx, which takes it by reference while the
        // hits follow later. The returned visual may destroy itself as time runs, so a test that
        // looks at it afterwards holds a Ref instead.
        T& skill = Template<T>(visual).Instantiate();
        skill.ShowFx(from, target, 1);
        attacker.attackAffection =
            std::make_shared<AttackAffection>(&attacker, &target, AffectionSourceType::Damage, 0, damage, false, false);
        skill.FireFx(attacker, *attacker.attackAffection);
        return skill;
    }
};

TEST_F(SpecialSkillsTest, ACleaveSharesItsDamageOverThreeHitsASecondApart) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    other.chealth = other.healthStat = 200;
    Fire<BattleCleaveSkill>("effects/specials/cleave-grass", hare, other, 90, {0, 0, 2});
    std::vector<float> health;
    for (int second = 0; second < 4; ++second) {
        RunFor(1);
        health.push_back(other.chealth);
    }
    // The first draws of a battle are neither dodged nor critical; Grass on Grass counts 1.
    EXPECT_THAT(health, testing::ElementsAre(170, 140, 110, 110));
}

TEST_F(SpecialSkillsTest, ARainThatFellsItsTargetStopsAndEndsTheTurnASecondLater) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    // The first of the hits is more than 10, so the target falls at about one second and the rest
    // of the rain is cut short.
    other.chealth = 10;
    auto& rain = Fire<BattleRainSkill>("effects/specials/rain-grass", hare, other, 90, {0, 0, 2});
    const Ref<BattleRainSkill> visual = &rain;
    // A rain stands over its target, not at the position it was shown from.
    EXPECT_THAT(rain.GetObject().Position(), IsNear(other.GetObject().Position()));
    RunFor(1.05);
    EXPECT_FALSE(other.stillAlive);
    const int falling = rain.rainFx->ParticleCount();
    EXPECT_GT(falling, 0);
    // No more rain falls; what is in the air lives out its time.
    RunFor(0.6);
    EXPECT_TRUE(visual);
    EXPECT_LT(rain.rainFx->ParticleCount(), falling / 2);
    // The hit came at about 1 second and the clock now stands at 2.15, so the second of waiting
    // has passed.
    RunFor(0.5);
    EXPECT_FALSE(visual);
}

TEST_F(SpecialSkillsTest, AMissileFliesAtItsSpeedAndBurstsOnce) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    other.chealth = other.healthStat = 200;
    other.GetObject().SetPosition({0, 0, 1});
    // Written out instead of using Fire, because the speed has to be set before the missile is
    // released.
    auto& missile = Template<BattleMissilesSkill>("effects/specials/missile-fire").Instantiate();
    missile.speed = 2;
    missile.ShowFx({0, 0, 5}, other, 1);
    hare.attackAffection =
        std::make_shared<AttackAffection>(&hare, &other, AffectionSourceType::Damage, 0, 40, false, false);
    missile.FireFx(hare, *hare.attackAffection);
    // From z = 5 to z = 1 is 4 units, which takes 2 seconds at speed 2. The checks at 1.95 and
    // 2.05 seconds enclose the hit.
    RunFor(1.95);
    EXPECT_EQ(other.chealth, 200);
    RunFor(0.1);
    EXPECT_EQ(other.chealth, 160);
    // The extra time would reveal a second burst.
    RunFor(3);
    EXPECT_EQ(other.chealth, 160);
}

TEST_F(SpecialSkillsTest, ADisarmedAttackersVisualPlaysAndDealsNothing) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    other.chealth = other.healthStat = 200;
    hare.OnApplyStatus(&other, DISARM, 1, 1, false, 1);
    Fire<BattleCleaveSkill>("effects/specials/cleave-grass", hare, other, 90, {0, 0, 2});
    // Long enough for the three hits that an armed attacker would land.
    RunFor(4);
    EXPECT_EQ(other.chealth, 200);
}

TEST_F(SpecialSkillsTest, AVisualWhoseTargetHasFallenAlreadyStrikesNothingAndEndsTheTurn) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(AXOLOTL, true);
    // Felled by the skill's own function before the visual's first hit.
    other.chealth = 50;
    other.stillAlive = false;
    const Ref<BattleCleaveSkill> visual =
        &Fire<BattleCleaveSkill>("effects/specials/cleave-grass", hare, other, 90, {0, 0, 2});
    RunFor(1.5);
    EXPECT_EQ(other.chealth, 50);
    RunFor(3);
    EXPECT_FALSE(visual);
}

TEST_F(SpecialSkillsTest, ADodgedHitMarksTheRecordForTheDodgeConditions) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    other.chealth = other.healthStat = 200;
    // Past the battle's first refused draws, with a run of one draw that succeeds: every hit is dodged.
    other.dodgeBag = {.size = 1, .refused = 100};
    // Shown at the target's own position, the missile has no way to fly, so its hit falls well
    // within the second.
    Fire<BattleMissilesSkill>("effects/specials/missile-grass", hare, other, 90, other.GetObject().Position());
    RunFor(1);
    EXPECT_EQ(other.chealth, 200);
    EXPECT_TRUE(hare.attackAffection->isDodge);
}

TEST_F(SpecialSkillsTest, StoppingASprayBetweenHitsLeavesNothingBehind) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    other.chealth = other.healthStat = 200;
    auto& spray = Fire<BattleSpraySkill>("effects/specials/spray-water", hare, other, 90, {0, 0, 2});
    const Ref<BattleSpraySkill> visual = &spray;
    RunFor(1.5);
    EXPECT_EQ(other.chealth, 170);
    // Called after the first hit of 30 and before the second. The health must stay at 170 from
    // here on, and the visual must still be removed.
    spray.BattleBallFunc();
    RunFor(4);
    EXPECT_FALSE(visual);
    EXPECT_EQ(other.chealth, 170);
}

TEST_F(SpecialSkillsTest, ASpecialAttackRaisesTheBodysOwnVisualWhichStrikesAndEndsTheTurn) {
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    other.chealth = other.healthStat = 500;
    hare.SpecialAttack(other);
    // Held separately, so the end of the visual can be seen whatever happens to the creature's own
    // reference.
    const Ref<BattleSpecialSkill> visual = hare.specialSkill;
    ASSERT_TRUE(visual);
    EXPECT_EQ(hare.specialSkillPrefab.Id(), "effects/specials/missile-grass");
    // Set by hand to release the visual.
    hare.isSpecialAtk = true;
    RunFor(6);
    EXPECT_LT(other.chealth, 500);
    EXPECT_FALSE(visual);
    // The turn's reset has run: the release moment is over.
    EXPECT_FALSE(hare.isSpecialAtk);
}

TEST_F(SpecialSkillsTest, RunningAwayRemovesTheSkillsInFlightAndTheirEffects) {
    auto& scene = Spawn("{}").Add<GameplaySceneManager>();
    ArenaBattleController& arena = Spawn("{}").Add<ArenaBattleController>();
    // The battle state needs this controller before the callback is raised.
    scene.battleState->battleController = &arena;
    MonsterController& hare = Standing(HARE);
    MonsterController& other = Standing(HARE, true);
    other.chealth = other.healthStat = 200;
    const Ref<BattleSpraySkill> spray =
        &Fire<BattleSpraySkill>("effects/specials/spray-water", hare, other, 90, {0, 0, 2});
    // One effect is the barest object with a SkillEffect, the other is a template from the game.
    // Both come from the pool, so the test asks whether they are still spawned rather than whether
    // they exist.
    Object& effect = Pool::Spawn(MakeTemplate(R"({"SkillEffect": {}})"));
    Object& stun = Pool::Spawn(Template<>("effects/skills/stun"));
    // No hit has landed yet at this point, so untouched health at the end means that the spray was
    // stopped in time.
    RunFor(0.5);
    arena.BattleRunAwayCallback.Raise();
    RunFor(4);
    EXPECT_FALSE(spray);
    EXPECT_EQ(other.chealth, 200);
    EXPECT_FALSE(Pool::IsSpawned(effect));
    // The game's status and function effects are among them.
    EXPECT_FALSE(Pool::IsSpawned(stun));
}

}  // namespace
}  // namespace vx
