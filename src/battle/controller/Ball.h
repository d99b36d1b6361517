#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Keyframes.h"

namespace vx {

class Animator;
class MonsterController;
class ParticleSystem;

}  // namespace vx

namespace vx::ZKR {

/// The ball of the battle layer: it flies a homing path to where a creature is sent, and recalls one in a swap. The
/// capture ball that catches wild creatures is another object.
class Ball : public Component {
public:
    /// A flight ends this close to its target, squared.
    static constexpr float ARRIVAL_DISTANCE_SQUARED = 0.02f;

    /// Units a second.
    float speed = 10;
    /// The turn rate in degrees a fixed step, by the seconds since the flight began. It must climb steeply, or the
    /// ball circles its target.
    Curve rotTimeSpeed;
    /// The visible part, hidden when a throw lands.
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<ParticleSystem> glowEffect;

    void Describe(Fields& f) override;

    /// Flies from here, first along `forward`, to `end`, and calls `callback` on arrival.
    void Move(Action callback, const Vec3& forward, const Vec3& end);
    /// Recalls the creature into the ball; `done` runs when the ball has settled.
    void Swap(MonsterController& monster, const Action& done);
    bool IsFlying() const { return static_cast<bool>(_callback); }

    /// One fixed step of a flight from `position` facing `rotation`: the new pose, and whether it has arrived.
    struct Step {
        Vec3 position;
        Quat rotation;
        bool arrived = false;
    };
    static Step Fly(const Vec3& position, const Quat& rotation, const Vec3& target, float speed, float turnDegrees,
                    float seconds);

private:
    void OnFixedUpdate() override;
    Object& Shell() const;

    Action _callback;
    Vec3 _targetPosition{0};
    float _mtime = 0;
};

}  // namespace vx::ZKR
