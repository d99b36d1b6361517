#pragma once

#include <functional>
#include <optional>

#include "engine/math/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawQueue.h"

namespace vx {

/// Where an effect stands in the world.
struct EffectPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;

    Vec3 ToWorld(const Vec3& point) const { return position + rotation * point * scale; }
};

struct Particle {
    /// The effect's pose: at the particle's birth if it lives in world space, else now. It moves within that.
    EffectPose frame;
    Vec3 position{0};
    Vec3 velocity{0};
    /// Its velocity with drift, orbit and turbulence.
    Vec3 motion{0};
    Color color;
    float age = 0;
    float life = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    /// From 0 to 2 pi; keeps particles from wobbling in step.
    float phase = 0;
};

/// The living particles of one emitter.
class Swarm {
public:
    static constexpr std::size_t MAX_PARTICLES = 500;
    using QuadSink = std::function<void(const Paint&, const std::array<DrawVertex, 4>&)>;

    Swarm(Asset<Emitter> emitter, std::uint64_t seed) : _emitter(std::move(emitter)), _random(seed) {}

    /// Starts emitting from the beginning, with the next step.
    void Start();
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Step(float seconds, const EffectPose& pose);

    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    /// Gives each particle as a quad in the world, for a viewer turned that way.
    void MakeQuads(const Quat& viewer, const Color& tint, const QuadSink& sink) const;
    void Draw(DrawQueue& queue, const Vec3& center, const Color& tint, bool onTop) const;

private:
    /// What a particle looks like at its age.
    struct Look {
        Vec3 position;
        float size;
        Color color;
    };

    void Advance(float seconds, const EffectPose& pose);
    void Emit(float seconds, const EffectPose& pose);
    void Spawn(const EffectPose& pose, float age);
    void Move(Particle& particle, float seconds) const;
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
    Look LookOf(const Particle& particle, const Color& tint) const;
    Bounds Reach() const;

    Asset<Emitter> _emitter;
    Random _random;
    std::vector<Particle> _particles;
    /// Where the effect stood at the last step; empty before the first.
    std::optional<Vec3> _lastPosition;
    /// Since the emitter's delay ended.
    double _time = 0;
    int _burstsDone = 0;
    /// The fraction of a particle left over from the rates.
    float _owed = 0;
    bool _isEmitting = false;
};

}  // namespace vx
