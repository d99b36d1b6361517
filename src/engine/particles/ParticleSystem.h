#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace vx {

class Emitter;
class Swarm;

/// A particle effect: emitters that play together at its object's pose, later ones drawn on top. Its operations also
/// act on the systems below it. Disabling it removes its particles. It draws nothing from Random::Shared.
class ParticleSystem : public Drawable {
public:
    std::vector<Asset<Emitter>> emitters;
    bool playOnEnable = true;
    /// Ignores the time scale.
    bool realTime = false;
    /// Solid things do not hide its sprites.
    bool onTop = false;
    Color tint = WHITE;
    /// The object's units in one unit of the effect. On a canvas, some hundreds.
    float scale = 1;

    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts from the beginning; particles already flying go on. It does nothing while the system is switched off.
    void Play();
    /// Stops emitting and lets the particles live out their time.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Whether it, or a system below, still emits or has particles.
    bool IsPlaying() const;
    /// Its own.
    int ParticleCount() const;
    const std::vector<Swarm>& Swarms() const { return _swarms; }

    void Describe(Fields& f) override;
    void Draw(DrawQueue& queue) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void StartOwn();
    bool IsOwnAlive() const;
    void ForEachSwarm(void (Swarm::*action)());

    std::vector<Swarm> _swarms;
};

}  // namespace vx
