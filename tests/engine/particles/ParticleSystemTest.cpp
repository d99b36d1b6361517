/*
 * Spawns effects from short emitter descriptions, advances the game by steps or seconds, and
 * counts or locates the particles left alive. The cases cover emission over time, local and world
 * space, stopping with children, reuse, and a paused game. Emission happens in a step and not at
 * spawning, so a test can still move or change an effect before its first particle.
 */
#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Swarm.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Takes the emitter's members without their braces. In the format string a doubled brace
    // stands for a literal one, and the innermost pair is the place for the text.
    static ParticleSystem& Effect(std::string_view emitter) {
        return Spawn(fmt::format(R"({{"ParticleSystem": {{"emitters": [{{{}}}]}}}})", emitter))
            .Require<ParticleSystem>();
    }

    static Vec3 FirstPosition(const ParticleSystem& system) {
        const Particle& particle = system.Swarms().at(0).Particles().at(0);
        return particle.frame.ToWorld(particle.position);
    }
};

TEST_F(ParticleSystemTest, EmitsAsItsScheduleSays) {
    // Bursts that loop every 0.4 s fall at 0, 0.4 and 0.8, giving 15. A rate of 21 over 0.5 s
    // gives 10.5, of which 10 are whole. In the prewarmed case ages of 0.2, 0.6, 1.0, 1.4 and 1.8
    // s fit a life of 2.1, and two of those five predate the start.
    const std::pair<const char*, int> afterOneSecond[] = {
        {R"("burst": 5, "life": 9)", 5},
        {R"("burst": 5, "life": 0.5)", 0},
        {R"("burst": 5, "life": 9, "delay": 2)", 0},
        {R"("burst": 5, "life": 9, "loop": true, "duration": 0.4)", 15},
        {R"("rate": 21, "life": 9, "duration": 0.5)", 10},
        {R"("rate": 1e9, "life": 9, "loop": true)", Swarm::MAX_PARTICLES},
        {R"("burst": 1, "life": 2.1, "loop": true, "duration": 0.4, "prewarm": true)", 5},
    };
    for (const auto& [emitter, count] : afterOneSecond) {
        const ParticleSystem& system = Effect(emitter);
        RunFor(1);
        EXPECT_EQ(system.ParticleCount(), count) << emitter;
    }
}

TEST_F(ParticleSystemTest, WorldParticlesStartWhereTheEffectWasPutAndStayBehind) {
    ParticleSystem& local = Effect(R"("burst": 1)");
    ParticleSystem& world = Effect(R"("burst": 1, "worldSpace": true)");
    // The burst comes in the first step, when both objects are at RIGHT. The move to UP then
    // carries only the local particle along.
    for (const Vec3& place : {RIGHT, UP}) {
        local.GetObject().SetPosition(place);
        world.GetObject().SetPosition(place);
        Step();
    }
    EXPECT_THAT(FirstPosition(local), IsNear(UP));
    EXPECT_THAT(FirstPosition(world), IsNear(RIGHT));
}

TEST_F(ParticleSystemTest, StopReachesChildrenAndReuseStartsAfresh) {
    ParticleSystem& parent = Effect(R"("burst": 3)");
    ParticleSystem& child = Effect(R"("rate": 60, "loop": true)");
    child.GetObject().SetParent(&parent.GetObject());
    RunFor(2);
    parent.Stop();
    // The parent still counts as playing while particles of its stopped child live on.
    EXPECT_TRUE(parent.IsPlaying());
    RunFor(1.1);
    EXPECT_FALSE(parent.IsPlaying());

    parent.Play();
    Step();
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    // Reactivation begins again with one burst: 3 particles, neither 6 nor none.
    EXPECT_EQ(parent.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, OnlyRealTimeEffectsRunWhileTheGameIsPaused) {
    const ParticleSystem& frozen = Effect(R"("burst": 1)");
    ParticleSystem& running = Effect(R"("burst": 1)");
    running.realTime = true;
    // A copy of the shared generator, compared by its next value below. Effects that drew from the
    // shared one would alter the random numbers the game gets.
    Random untouched = Random::Shared();
    Time::SetScale(0);
    RunFor(2);
    // With no time passing, the burst is emitted but does not age.
    EXPECT_EQ(frozen.ParticleCount(), 1);
    EXPECT_EQ(running.ParticleCount(), 0);
    EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}

}  // namespace
}  // namespace vx
