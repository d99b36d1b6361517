/*
 * Throws a ball at a wild creature and checks what is left afterwards: which bodies are back in
 * the pool, where the creature stands and whether the callback ran. The fixture spawns both and
 * Throw plays one catch to its end; other tests break the flight off or look at it midway. The
 * last two call the stateless ZKR::Ball::Fly directly, feeding each step's position and rotation
 * into the next.
 */
#include "battle/BattleTest.h"
#include "battle/controller/Ball.h"
#include "battle/creature/BattleBall.h"
#include "battle/creature/EffectManager.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Pool.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

constexpr int PANDA = 10;

class BattleBallTest : public BattleTest {
protected:
    BattleBallTest() : wild(Fighter(PANDA, 3, true)) {
        // Stands at z 3, turned half round to face the origin, from above which the ball is
        // thrown.
        wild.StartBattle({0, 0, 3}, FromEuler({0, 180, 0}));
        ball = &EffectManager::Instance()->SpawnBattleBall();
    }

    /// Throws from in front of the wild creature and waits for the end.
    std::optional<bool> Throw(bool canCatch) {
        // Stays empty if the callback never runs, so a test can tell silence from a refusal.
        std::optional<bool> told;
        ball->Catch(
            {0, 1, 0}, {0, 0, 2.4f}, wild, canCatch, [&told](bool caught) { told = caught; }, 1);
        // Long enough for the flight and what follows it, so the callback must have run by the
        // time Throw returns.
        RunFor(9);
        return told;
    }

    MonsterController& wild;
    BattleBall* ball = nullptr;
};

TEST_F(BattleBallTest, ACatchThatWasGrantedEndsCaughtAndTakesTheCreature) {
    EXPECT_EQ(Throw(true), true);
    EXPECT_FALSE(Pool::IsSpawned(wild.GetObject()));
    EXPECT_FALSE(Pool::IsSpawned(ball->GetObject()));
    // The flag ends up false after a refused catch as well, so it doesn't depend on the outcome.
    EXPECT_FALSE(OtherData().tutCatch);
    // A body from the pool comes back whole, though it was swallowed at scale 0.
    MonsterController& next = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(PANDA, 0));
    EXPECT_THAT(next.GetObject().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(BattleBallTest, ARefusedCatchLetsTheCreatureOutWhereItStood) {
    EXPECT_EQ(Throw(false), false);
    EXPECT_TRUE(Pool::IsSpawned(wild.GetObject()));
    // Both place and size must be restored, since the ball shrinks the creature while it holds it.
    EXPECT_THAT(wild.Position(), IsNear(Vec3(0, 0, 3)));
    EXPECT_THAT(wild.GetObject().LocalScale(), IsNear(Vec3(1)));
    EXPECT_FALSE(Pool::IsSpawned(ball->GetObject()));
    EXPECT_FALSE(OtherData().tutCatch);
}

TEST_F(BattleBallTest, StoppingTheBallMidFlightReturnsItAndNeverCallsBack) {
    bool called = false;
    ball->Catch(
        {0, 1, 0}, {0, 0, 2.4f}, wild, true, [&called](bool) { called = true; }, 0);
    // Five steps leave the ball in flight, before it can have told anyone the result.
    Step(5);
    ball->BattleBallFunc();
    EXPECT_FALSE(Pool::IsSpawned(ball->GetObject()));
    // Runs past the time a full catch takes, so a callback left pending would show up. The
    // creature must remain spawned, as it was never caught.
    RunFor(9);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Pool::IsSpawned(wild.GetObject()));
}

TEST_F(BattleBallTest, TheFlightArrivesBesideTheCreatureAndOpensTheLantern) {
    ball->Catch(
        {0, 1, 0}, {0, 0, 2.4f}, wild, true, [](bool) {}, 2);
    // Stops well before the catch is over, to see the state just after arrival.
    RunFor(0.8);
    EXPECT_FALSE(ball->callback);
    EXPECT_TRUE(ball->ballAnimator->GetBool("Open"));
}

using BattleBallRunAwayTest = GameplayTest;

TEST_F(BattleBallRunAwayTest, RunningAwayTakesAFlyingBallBackAtOnce) {
    auto& arena = Spawn(R"({"ArenaBattleController": {}})").Require<ArenaBattleController>();
    // Set before the throw, because the event raised below belongs to this arena.
    Scene().battleState->battleController = &arena;
    MonsterController& wild = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(PANDA, 0));
    wild.StartBattle({0, 0, 3}, NO_ROTATION);
    BattleBall& ball = EffectManager::Instance()->SpawnBattleBall();
    bool called = false;
    ball.Catch(
        {0, 1, 0}, {0, 0, 2.4f}, wild, true, [&called](bool) { called = true; }, 0);
    Step(5);
    arena.BattleRunAwayCallback.Raise();
    // Checked before any more time passes: the ball goes back during the event itself.
    EXPECT_FALSE(Pool::IsSpawned(ball.GetObject()));
    RunFor(9);
    EXPECT_FALSE(called);
}

TEST(BallFlightTest, AFlightBesideItsTargetLandsAtOnceAndAThrowFromTheTrainerHomesIn) {
    const Quat ahead = LookRotation({0, 0, 1});
    const ZKR::Ball::Step beside = ZKR::Ball::Fly(Vec3(0), ahead, {0, 0, 0.1f}, 10, 3, Time::FIXED_STEP);
    EXPECT_TRUE(beside.arrived);
    // Arrival is reported without moving the ball: it stays at its start, 0.1 short of the target.
    EXPECT_EQ(beside.position, Vec3(0));

    // Up and aside, as a trainer throws, with the template's turn rate.
    const Curve turnRate{{0, 3}, {0.15f, 12}, {0.3f, 45}, {0.5f, 180, Ease::InQuad}};
    ZKR::Ball::Step step{Vec3(0), LookRotation(Normalized(Vec3(1, 0.5f, 1))), false};
    float seconds = 0;
    for (; seconds < 3 && !step.arrived; seconds += Time::FIXED_STEP) {
        step = ZKR::Ball::Fly(step.position, step.rotation, {0.4f, 0.1f, 3}, 10, turnRate.Evaluate(seconds),
                              Time::FIXED_STEP);
    }
    EXPECT_TRUE(step.arrived);
    // The loop alone would allow 3 seconds; this stricter limit also rejects a flight that arrives
    // only after a detour.
    EXPECT_LT(seconds, 1.5f);
}

TEST(BallFlightTest, AThrowThatWouldCircleItsTargetLandsOnceWithinAStep) {
    // Throws whose last steps pass on either side of the target, a little farther than it counts as reached: the
    // heading lags a step behind the turn, so they would circle it and the battle would wait for ever.
    const Curve turnRate{{0, 3}, {0.15f, 12}, {0.3f, 45}, {0.5f, 180, Ease::InQuad}};
    for (const auto& [yaw, target] :
         {std::pair{0.264f, Vec3(0.509f, 0.1f, 1.437f)}, std::pair{4.332f, Vec3(-0.753f, 0.1f, 1.428f)},
          std::pair{5.052f, Vec3(0.215f, 0.1f, 1.394f)}}) {
        SCOPED_TRACE(yaw);
        const Vec3 forward(std::sin(yaw), 0, std::cos(yaw));
        const Vec3 right(std::cos(yaw), 0, -std::sin(yaw));
        // The same throw as in the test above, turned by yaw: at yaw 0, forward is (0, 0, 1) and
        // right is (1, 0, 0), which gives the direction (1, 0.5, 1).
        ZKR::Ball::Step step{Vec3(0, 0.2f, 0), LookRotation(Normalized(forward + Vec3(0, 0.5f, 0) + right)), false};
        float seconds = 0;
        while (seconds < 5 && !step.arrived) {
            // Time advances before the curve is read, so the first step already uses the rate one
            // fixed step in. The loop in the test above starts from time 0 instead.
            seconds += Time::FIXED_STEP;
            step =
                ZKR::Ball::Fly(step.position, step.rotation, target, 10, turnRate.Evaluate(seconds), Time::FIXED_STEP);
        }
        EXPECT_TRUE(step.arrived);
        EXPECT_LT(seconds, 1.5f);
    }
}

}  // namespace
}  // namespace vx
