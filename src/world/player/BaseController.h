#pragma once

#include "engine/scene/Component.h"

namespace vx {

class CharacterController;
class PlayerAnimator;

/// The motor of every walking character. Its owner feeds it a direction; it eases the speed, falls, turns and moves its
/// capsule in fixed steps, and tells the animator how fast it really goes. While the capsule is off it stays put.
class BaseController : public Component {
public:
    /// A creature's species, or a person's asset id.
    int id = 0;
    /// Units a second, each second, with and without input.
    float acceleration = 0;
    float decceleration = 0;
    float speed = 3;
    /// Degrees a second.
    float rotateSpeed = 2500;
    /// Both multiply its moving and turning. The follower's owner eases the first; boosts set the second.
    float adjustedSpeed = 1;
    float bonusSpeed = 1;
    float gravity = 20;
    /// The downward speed that keeps it on the ground.
    float groundedGravity = 5;
    float maxFallSpeed = 40;
    Vec3 inputDirection{0};

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Both are found on first use, so they serve before the body has ever been active.
    CharacterController& Capsule() const;
    PlayerAnimator& GetAnimator() const;
    bool IsGrounded() const;

    /// An inactive body takes zero.
    void SetInputDirection(const Vec3& direction) { inputDirection = IsActive() ? direction : Vec3(0); }
    void SetHorizontalSpeed(float horizontalSpeed) { _horizontalSpeed = horizontalSpeed; }
    void SetVerticalSpeed(float verticalSpeed) { _verticalSpeed = verticalSpeed; }
    void DoJump(float jumpHeight) { _verticalSpeed = std::sqrt(2 * jumpHeight * gravity); }
    void SetUseGravity(bool isUsedGravity) { _isUsedGravity = isUsedGravity; }
    void SetBonusSpeed(float factor) { bonusSpeed = factor; }

    /// These place it with the capsule off, at once or over `seconds`, and then switch the capsule on.
    void SetTransform(const Vec3& position, const Quat& rotation);
    /// How many times it has been placed so, which triggers cannot tell.
    int Placements() const { return _placements; }
    /// It has not walked since it was last placed at once or shown again: a trigger that it stands in did not see it
    /// come.
    bool StandsWherePlaced() const { return !_hasWalked; }
    void SetPosition(const Vec3& position, float seconds = 0, Action onComplete = {});
    /// Without `restoreCapsule` the capsule stays off, as it must in battle.
    void SetRotation(const Quat& rotation, float seconds = 0, Action onComplete = {}, bool restoreCapsule = true);
    void SetRotation(const Vec3& eulerAngles, float seconds = 0, Action onComplete = {});

protected:
    static constexpr float LEAST_INPUT = 0.1f;

    /// The speed factor of what it rides. Only the player changes it.
    float _vehicleSpeed = 1.75f;

    void OnCreate() override;
    void OnEnable() override { _hasWalked = false; }
    void OnDisable() override { inputDirection = Vec3(0); }
    void OnUpdate() override;
    void OnFixedUpdate() override;

    /// Switches the capsule off and leaves it off.
    void Park(const Vec3& position, const Quat& rotation);
    /// Kills the tweens of its pose and stops its routines.
    void StopActivity();

private:
    mutable Ref<CharacterController> _capsule;
    mutable Ref<PlayerAnimator> _animator;
    float _horizontalSpeed = 0;
    float _verticalSpeed = 0;
    bool _isUsedGravity = true;
    int _placements = 0;
    bool _hasWalked = false;
};

}  // namespace vx
