/*
 * Simulates the particles of one emitter. Start only resets the clock and counters; the next Step
 * notes where the effect stands, prewarms if asked, and then advances. Each advance moves the old
 * particles, removes those past their life and then emits new ones. Positions and velocities are
 * relative to the particle's frame, which is applied only when drawing.
 */
#include "engine/particles/Swarm.h"

namespace vx {
namespace {

// A longest life of 1.02 seconds is prewarmed in 21 of these steps.
constexpr float PREWARM_STEP = 0.05f;

/// A start relative to the emitter's offset, and a unit heading, with the emitter's direction as z.
Ray PickStart(const Emitter& emitter, Random& random) {
    const float turn = random.Range(0.0f, 2 * PI);
    const Vec3 around(std::cos(turn), std::sin(turn), 0);
    const auto withinAngle = [&](float degrees) {
        // An even draw of z spreads headings evenly over the cap of the sphere within the angle.
        // At 180 degrees z runs from -1 to 1, the whole sphere; at 0 it is 1, straight ahead.
        const float z = random.Range(std::cos(glm::radians(degrees)), 1.0f);
        return around * std::sqrt(std::max(1 - z * z, 0.0f)) + FORWARD * z;
    };
    const bool isRound = emitter.shape == EmitterShape::Sphere || emitter.shape == EmitterShape::Shell;
    const Vec3 heading = withinAngle(isRound ? 180 : emitter.angle);
    switch (emitter.shape) {
        // The cube root fills the ball evenly, as volume grows with the cube of the radius: a draw
        // of 0.125 lands at half the radius.
        case EmitterShape::Sphere: return {heading * emitter.radius * std::cbrt(random.Value()), heading};
        case EmitterShape::Shell: return {heading * emitter.radius, heading};
        // The square root does the same for a disc: 0.25 lands at half the radius. The heading
        // leans the way `around` points, so the stream flares outwards.
        case EmitterShape::Cone: return {around * emitter.radius * std::sqrt(random.Value()), heading};
        case EmitterShape::Ring: return {around * emitter.radius, around};
        case EmitterShape::Box: break;
    }
    return {Vec3(0), heading};
}

}  // namespace

void Swarm::Start() {
    _isEmitting = true;
    // Negative while the delay lasts; Emit gives nothing until the clock reaches 0.
    _time = -_emitter->delay;
    _burstsDone = 0;
    _owed = 0;
    // Forgets the old place, so that the way moved since then earns no particles through
    // ratePerUnit.
    _lastPosition.reset();
}

void Swarm::Step(float seconds, const EffectPose& pose) {
    if (!_lastPosition) {
        _lastPosition = pose.position;
        // A restart with particles still flying is not prewarmed, or the steps would age those
        // too.
        const bool prewarms = _emitter->prewarm && _particles.empty();
        const int steps = prewarms ? CeilToInt(std::max(_emitter->life.x, _emitter->life.y) / PREWARM_STEP) : 0;
        for (int i = 0; i < steps; ++i) Advance(PREWARM_STEP, pose);
    }
    Advance(seconds, pose);
    _lastPosition = pose.position;
}

void Swarm::Advance(float seconds, const EffectPose& pose) {
    for (Particle& particle : _particles) {
        // Particles outside world space follow the effect, since their frame is replaced at each
        // step.
        if (!_emitter->worldSpace) particle.frame = pose;
        Move(particle, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Emitting comes last because Spawn already moves a new particle by its own age; otherwise it
    // would move twice in this step.
    if (_isEmitting) Emit(seconds, pose);
}

void Swarm::Emit(float seconds, const EffectPose& pose) {
    const Emitter& emitter = *_emitter;
    // Time within the delay earns nothing: going from -0.1 to 0.2 at a rate of 10 owes 2
    // particles, not 3.
    const double from = std::max(_time, 0.0);
    _time += seconds;
    if (_time < 0) return;
    const double until = emitter.loop ? _time : std::min<double>(_time, emitter.duration);

    // One burst at the start of each round. Looping with a duration of 2, a time of 4.5 makes 3
    // due, and a long step catches up on those it passed.
    for (const int due = emitter.loop ? FloorToInt(_time / emitter.duration) + 1 : 1; _burstsDone < due;
         ++_burstsDone) {
        for (int i = 0; i < emitter.burst; ++i) Spawn(pose, 0);
    }

    _owed += emitter.rate * static_cast<float>(until - from) +
             emitter.ratePerUnit * glm::distance(*_lastPosition, pose.position);
    // Anything owed beyond the cap is dropped, as only the fraction is carried over. At 0.5 per
    // frame, a particle comes every second frame.
    const int count = FloorToInt(std::min<float>(_owed, MAX_PARTICLES));
    _owed -= std::floor(_owed);
    // Spread over the frame and the way moved in it, so that a fast stream does not come in clumps.
    for (int i = count - 1; i >= 0; --i) {
        // With a count of 4 the ages are 0.75, 0.5, 0.25 and 0 of the step, oldest first.
        const float ago = static_cast<float>(i) / static_cast<float>(count);
        EffectPose then = pose;
        if (emitter.worldSpace) then.position = Lerp(pose.position, *_lastPosition, ago);
        Spawn(then, ago * seconds);
    }
    if (!emitter.loop && _time >= emitter.duration) _isEmitting = false;
}

void Swarm::Spawn(const EffectPose& pose, float age) {
    // When full, new particles are dropped and the old ones stay.
    if (_particles.size() == MAX_PARTICLES) return;
    const Emitter& emitter = *_emitter;
    const Quat aim = LookRotation(emitter.direction);
    const Ray start = PickStart(emitter, _random);
    // The braces fix the order of the random draws, so reordering these fields changes what a
    // given seed produces.
    Particle particle{.frame = pose,
                      .position = emitter.offset + aim * start.origin,
                      .velocity = aim * start.direction * Pick(emitter.speed),
                      .color = emitter.colors.empty() ? WHITE : _random.Pick(emitter.colors),
                      .life = Pick(emitter.life),
                      .size = Pick(emitter.size),
                      .rotation = Pick(emitter.rotation),
                      .spin = Pick(emitter.spin),
                      .phase = Pick({0, 2 * PI})};
    // The box lies along the effect's own axes; `direction` turns the heading but not the box.
    if (emitter.shape == EmitterShape::Box)
        particle.position += emitter.box * (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
    // Needed even at age 0, because it sets `motion`, which drawing reads.
    Move(particle, age);
    _particles.push_back(particle);
}

void Swarm::Move(Particle& particle, float seconds) const {
    const Emitter& emitter = *_emitter;
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    // The inverse rotation brings the world's up into the particle's frame, so a tilted effect
    // still drops its particles straight down.
    if (emitter.gravity != 0)
        particle.velocity -= glm::conjugate(particle.frame.rotation) * UP * (emitter.gravity * seconds);
    // The exponential makes the loss independent of the frame rate: a drag of 1 leaves about 37%
    // after a second, in one step or sixty.
    if (emitter.drag != 0) particle.velocity *= std::exp(-emitter.drag * seconds);

    // Drift and turbulence go into motion only, so drag does not slow them and they do not build
    // up in the velocity.
    particle.motion = particle.velocity + emitter.drift;
    if (emitter.turbulence != 0)
        particle.motion +=
            glm::sin(Vec3(3.1f, 2.3f, 2.7f) * particle.age + Vec3(1, 3, 7) * particle.phase) * emitter.turbulence;
    particle.position += particle.motion * seconds;
    if (emitter.orbit == 0) return;

    // Swings the particle around the line through the offset, and its velocity with it, so that
    // flying outwards stays outwards. The position is already turned, so the last line only
    // reports the sideways speed: 90 degrees a second on an arm of 2 square to the axis adds about
    // 3.14.
    const Vec3 axis = Normalized(emitter.direction);
    const Quat turn = AngleAxis(emitter.orbit * seconds, axis);
    const Vec3 arm = turn * (particle.position - emitter.offset);
    particle.position = emitter.offset + arm;
    particle.velocity = turn * particle.velocity;
    particle.motion += glm::cross(axis, arm) * glm::radians(emitter.orbit);
}

}  // namespace vx
