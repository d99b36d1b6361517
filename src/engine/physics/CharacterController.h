#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace vx {

/// A capsule that is moved by code and slides along solid colliders. Characters pass through each other. What it does
/// in fixed steps is shown smoothly between them; a pose set from outside is taken over at once.
class CharacterController : public CapsuleCollider {
public:
    /// The highest ledge it walks up.
    float stepHeight = 0.3f;
    /// The steepest ground it stands on, in degrees.
    float slopeLimit = 46;

    /// A person: one unit tall, with the object's origin at its feet.
    CharacterController();
    void Describe(Fields& f) override;

    /// Moves as far along `motion` as the solids allow. Does nothing while disabled.
    void Move(const Vec3& motion);
    /// Whether the last move pressed it against the ground.
    bool IsGrounded() const { return _isGrounded; }
    /// The distance that the last move really covered, per second.
    const Vec3& Velocity() const { return _velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool) override { TakeOverPose(); }

private:
    friend class Physics;

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    void PushOut(Volume& capsule, float feet);
    std::optional<float> LiftOnto(Volume capsule, const Volume& solid, float feet) const;
    float Levelness() const { return std::cos(glm::radians(slopeLimit)); }

    Pose LocalPose() const { return {GetObject().LocalPosition(), GetObject().LocalRotation()}; }
    void TakeOverPose() { _previous = _latest = _shown = LocalPose(); }
    void TakeOverChanges();
    void Show(const Pose& pose);
    void BeginStep();
    void EndStep() { _latest = _shown = LocalPose(); }
    void Interpolate(float fraction);

    std::vector<Volume> _solids;
    /// Where its centre has been since contacts were last looked for.
    std::vector<Vec3> _trail;
    Vec3 _velocity{0};
    bool _isGrounded = false;
    Pose _previous;
    Pose _latest;
    Pose _shown;
};

}  // namespace vx
