/*
 * Runs the swarms of one effect, one for each emitter. StartOwn creates them when first needed,
 * OnLateUpdate steps them at the object's current pose, and Draw queues them for the world. Play,
 * Stop, Clear and IsPlaying go through the whole subtree, while stepping, drawing and counting
 * concern only the system's own swarms.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/Swarm.h"

namespace vx {
namespace {

/// A stall counts as no more than this.
constexpr float LONGEST_STEP = 1.0f / 3;

/// Makes every swarm differ, the same way in every run.
struct SwarmSeeds {
    std::uint64_t next = 0;
};

}  // namespace

VX_REGISTER(ParticleSystem);

// Defined here because the header only declares Swarm, and a vector of it needs the full type to
// be built and destroyed.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Describe(Fields& f) {
    f.Add("emitters", emitters);
    f.Add("playOnEnable", playOnEnable);
    f.Add("realTime", realTime);
    f.Add("onTop", onTop);
    f.Add("tint", tint);
    f.Add("scale", scale);
    f.Operation("Play", this, &ParticleSystem::Play);
    f.Operation("Stop", this, &ParticleSystem::Stop);
    f.Operation("Clear", this, &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->StartOwn();
}

void ParticleSystem::Stop() {
    ForEachSwarm(&Swarm::Stop);
}

void ParticleSystem::Clear() {
    ForEachSwarm(&Swarm::Clear);
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetObject().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsOwnAlive);
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Swarm& swarm : _swarms) count += swarm.Particles().size();
    return static_cast<int>(count);
}

void ParticleSystem::ForEachSwarm(void (Swarm::*action)()) {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) {
        for (Swarm& swarm : system->_swarms) (swarm.*action)();
    }
}

void ParticleSystem::StartOwn() {
    // Not IsLive: a parent's enable hook may play an effect whose own hook is still to come.
    if (!IsEnabled() || !IsActiveInHierarchy()) return;
    // Swarms match emitters by index. A restart keeps those that exist, with their particles, and
    // adds only what is lacking.
    while (_swarms.size() < emitters.size())
        _swarms.emplace_back(emitters[_swarms.size()], Service<SwarmSeeds>().next++);
    for (Swarm& swarm : _swarms) swarm.Start();
}

bool ParticleSystem::IsOwnAlive() const {
    return std::ranges::any_of(_swarms, &Swarm::IsAlive);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) StartOwn();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // The next start therefore builds new swarms, with new seeds.
    _swarms.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!IsOwnAlive()) return;
    const Vec3 size = glm::abs(GetObject().Scale());
    // The larger of the x and y scales counts and z is ignored: an object scaled (2, 3, 9) gives 3
    // times `scale`.
    const EffectPose pose{Position(), GetObject().Rotation(), scale * std::max(size.x, size.y)};
    // With real time, a stall of 2 seconds moves the effect on by only a third of a second.
    const float seconds = realTime ? std::min(Time::RealDelta(), LONGEST_STEP) : Time::Delta();
    for (Swarm& swarm : _swarms) swarm.Step(seconds, pose);
}

void ParticleSystem::Draw(DrawQueue& queue) {
    // CanvasParticles on the same object takes over the showing; the stepping above goes on
    // regardless.
    if (!IsOwnAlive() || GetObject().Get<CanvasParticles>()) return;
    for (const Swarm& swarm : _swarms) swarm.Draw(queue, Position(), tint, onTop);
}

}  // namespace vx
