#pragma once

#include "engine/scene/Component.h"

namespace vx {

class RectTransform;

/// A weight on a vertical rail inside a canvas: gravity pulls it down, pushes send it up, and two stops keep it on the
/// rail. It moves its anchored position with the fixed steps.
class CanvasBody : public Component {
public:
    /// Pixels a second squared, down when positive.
    float gravity = 1500;
    float mass = 1;
    /// The share of its speed that it loses each second.
    float drag = 0;
    /// The least and the most anchored y.
    float bottom = -100;
    float top = 100;
    /// The share of its speed with which it comes off a stop.
    float bounce = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// A change of momentum, taken at the next step: force times the seconds that it acted.
    void AddForce(float impulse) { _pending += impulse; }
    float Velocity() const { return _velocity; }
    void SetVelocity(float velocity) { _velocity = velocity; }
    /// Also stops it.
    void PlaceAt(float y);
    float Y() const;

    /// One step of `seconds` from height `y` at `velocity` with `impulse` taken: the new height and velocity.
    struct Motion {
        float y;
        float velocity;
    };
    Motion Step(Motion motion, float impulse, float seconds) const;

protected:
    void OnFixedUpdate() override;

private:
    float _velocity = 0;
    float _pending = 0;
};

}  // namespace vx
