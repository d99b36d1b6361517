/*
 * Turns an input direction into movement in two stages. OnUpdate eases the horizontal and vertical
 * speeds and feeds the animator, and OnFixedUpdate spends those speeds on turning and moving the
 * capsule. The placing methods work around this by switching the capsule off, which makes the
 * fixed step return early.
 */
#include "world/player/BaseController.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "world/player/PlayerAnimator.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

/// Walk-ups and followers stop this close, so a wider body would never arrive.
constexpr float WIDEST_CAPSULE = 0.25f;

}  // namespace

VX_REGISTER(BaseController);

void BaseController::Describe(Fields& f) {
    f.Add("id", id);
    f.Require("acceleration", acceleration);
    f.Require("decceleration", decceleration);
    f.Add("speed", speed);
    f.Add("rotateSpeed", rotateSpeed);
    f.Add("gravity", gravity);
    f.Add("groundedGravity", groundedGravity);
    f.Add("maxFallSpeed", maxFallSpeed);
}

// OnUpdate divides by speed, and a rate of 0 would leave the horizontal speed stuck where it is.
void BaseController::Validate() const {
    Expect(std::min({acceleration, decceleration, speed}) > 0, "its speed and both rates must be above 0");
    Expect(Capsule().Radius() <= WIDEST_CAPSULE, "its capsule's radius may be {} at most", WIDEST_CAPSULE);
    GetAnimator();
}

CharacterController& BaseController::Capsule() const {
    if (!_capsule) _capsule = GetObject().Require<CharacterController>();
    return *_capsule;
}

PlayerAnimator& BaseController::GetAnimator() const {
    if (!_animator) _animator = GetObject().GetInChildren<PlayerAnimator>();
    return *_animator;
}

bool BaseController::IsGrounded() const {
    return Capsule().IsGrounded();
}

void BaseController::OnCreate() {
    GetAnimator().Init(false);
}

void BaseController::OnUpdate() {
    // Input longer than 1 counts as 1, while a half tilt at speed 3 aims for 1.5 units a second.
    const float tilt = std::min(glm::length(inputDirection), 1.0f);
    _horizontalSpeed =
        MoveTowards(_horizontalSpeed, tilt * speed, (tilt > 0 ? acceleration : decceleration) * Time::Delta());

    if (!_isUsedGravity) {
        // The test for a negative speed lets a jump through: DoJump sets a positive speed while
        // the body is still grounded, and this branch would overwrite it.
        _verticalSpeed = 0;
    } else if (IsGrounded() && _verticalSpeed < 0) {
        _verticalSpeed = -groundedGravity;
    } else {
        // With gravity 20 and a limit of 40, a fall from rest reaches full speed after 2 seconds.
        _verticalSpeed = MoveTowards(_verticalSpeed, -maxFallSpeed, gravity * Time::Delta());
    }
    GetAnimator().UpdateMovement(glm::length(Capsule().Velocity()) / speed);
}

void BaseController::OnFixedUpdate() {
    if (!Capsule().IsEnabled()) return;
    Vec3 velocity = UP * _verticalSpeed;
    // Below the least input the body stops moving sideways at once, though OnUpdate may still be
    // easing its speed down. Falling goes on regardless.
    if (glm::length(inputDirection) > LEAST_INPUT) {
        const float pace = bonusSpeed * adjustedSpeed * GameplaySceneManager::Instance()->worldSpeed;
        Object& body = GetObject();
        if (pace > 0)
            body.SetRotation(
                RotateTowards(body.Rotation(), LookRotation(inputDirection), Time::Delta() * rotateSpeed * pace));
        // The direction is normalized because its length already went into the horizontal speed.
        // At speed 3, vehicle factor 1.75 and pace 1, full input gives 5.25 units a second.
        velocity += Normalized(inputDirection) * _horizontalSpeed * _vehicleSpeed * pace;
        if (pace > 0 && _horizontalSpeed > 0) _hasWalked = true;
    }
    Capsule().Move(velocity * Time::Delta());
}

void BaseController::Park(const Vec3& position, const Quat& rotation) {
    Capsule().SetEnabled(false);
    GetObject().SetPosition(position);
    GetObject().SetRotation(rotation);
}

void BaseController::StopActivity() {
    Tweens::Kill(GetObject());
    StopAllRoutines();
}

// Counts the placement and forgets earlier walking, so StandsWherePlaced is true until the next
// real step.
void BaseController::SetTransform(const Vec3& position, const Quat& rotation) {
    ++_placements;
    _hasWalked = false;
    Park(position, rotation);
    Capsule().SetEnabled(true);
}

// Both the instant and the timed path end in SetTransform, so a timed move counts as a placement
// on arrival, not at the call. The rotation is also read on arrival.
void BaseController::SetPosition(const Vec3& position, float seconds, Action onComplete) {
    const Action arrive = [this, position, onComplete = std::move(onComplete)] {
        SetTransform(position, GetObject().Rotation());
        Call(onComplete);
    };
    if (seconds <= 0) return arrive();
    Capsule().SetEnabled(false);
    Tweens::Move(GetObject(), position, seconds).OnComplete(arrive);
}

// Unlike SetPosition, this counts no placement and leaves the walked flag alone. The capsule goes
// off even for an instant turn, so restoreCapsule decides its final state in both cases.
void BaseController::SetRotation(const Quat& rotation, float seconds, Action onComplete, bool restoreCapsule) {
    const Action arrive = [this, rotation, onComplete = std::move(onComplete), restoreCapsule] {
        GetObject().SetRotation(rotation);
        if (restoreCapsule) Capsule().SetEnabled(true);
        Call(onComplete);
    };
    Capsule().SetEnabled(false);
    if (seconds <= 0) return arrive();
    Tweens::Rotate(GetObject(), ToEuler(rotation), seconds).OnComplete(arrive);
}

void BaseController::SetRotation(const Vec3& eulerAngles, float seconds, Action onComplete) {
    SetRotation(FromEuler(eulerAngles), seconds, std::move(onComplete));
}

}  // namespace vx
