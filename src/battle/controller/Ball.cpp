/*
 * Moves a ball in one of two ways. A throw advances in fixed steps: Move stores the target and a
 * callback, and OnFixedUpdate applies Fly until it reports arrival, when the callback runs once. A
 * recall is a chain of tweens begun by Swap, in which the main stages each start when the one
 * before completes, and which ends with the ball handed back to the pool. The stored callback
 * doubles as the flag for a flight, so without one the fixed step does nothing.
 */
#include "battle/controller/Ball.h"

#include <algorithm>

#include "battle/controller/CameraManager.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"

namespace vx::ZKR {
namespace {

constexpr float SWAP_SCALE = 0.7f;
constexpr float SPIN_SECONDS = 0.2f;
constexpr float JUMP_HEIGHT = 1;
constexpr float JUMP_SECONDS = 1.25f;
constexpr float CATCH_JUMP_HEIGHT = 0.25f;
constexpr float CATCH_JUMP_SECONDS = 0.5f;
constexpr float SWALLOW_HEIGHT = 0.5f;
constexpr float SWALLOW_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.75f;
constexpr float SHAKE_SECONDS = 0.35f;
constexpr Tweens::Shake SHELL_SHAKE{.strength = {15, 0, 15}, .vibrato = 10, .randomness = 50, .fadeOut = true};

}  // namespace

VX_REGISTER(Ball);

void Ball::Describe(Fields& f) {
    f.Add("speed", speed);
    f.Add("rotTimeSpeed", rotTimeSpeed);
    f.Require("root", root);
    f.Require("animator", animator);
    f.Add("glowEffect", glowEffect);
}

// Swap spins the first child without end, so the shakes go to the child below it, where the two
// rotations do not overwrite each other. The prefab must have both levels.
Object& Ball::Shell() const {
    return GetObject().Child(0).Child(0);
}

void Ball::Move(Action callback, const Vec3& forward, const Vec3& end) {
    _mtime = 0;
    GetObject().SetForward(forward);
    _callback = std::move(callback);
    _targetPosition = end;
}

Ball::Step Ball::Fly(const Vec3& position, const Quat& rotation, const Vec3& target, float speed, float turnDegrees,
                     float seconds) {
    // The arrival is judged where the ball stands, before this step moves it: a ball thrown from right beside its
    // target lands at once rather than overshooting it and circling back. Within one step's length it lands too: it
    // moves along the heading it had before turning, so closer in it could circle its target for ever.
    Step step{position, RotateTowards(rotation, LookRotation(target - position), turnDegrees), false};
    // One step can reach beyond the fixed radius: at speed 10 and 0.02 seconds it covers 0.2,
    // squared 0.04, which wins over 0.02. At speed 5 it covers 0.1, squared 0.01, and the fixed
    // radius holds.
    const float reach = speed * seconds;
    step.arrived = SquaredLength(target - position) <= std::max(ARRIVAL_DISTANCE_SQUARED, reach * reach);
    // It moves along the heading that it had as the step began; the turn tells on the next one.
    if (!step.arrived) step.position += (rotation * FORWARD) * speed * seconds;
    return step;
}

void Ball::OnFixedUpdate() {
    if (!_callback) return;
    _mtime += Time::FIXED_STEP;
    Object& self = GetObject();
    const Step step =
        Fly(self.Position(), self.Rotation(), _targetPosition, speed, rotTimeSpeed.Evaluate(_mtime), Time::FIXED_STEP);
    self.SetPosition(step.position);
    self.SetRotation(step.rotation);
    if (!step.arrived) return;
    // The callback is taken out and the member cleared before the call, since the callback may
    // destroy this ball, as the one from ThrowBall does, or start another flight, which clearing
    // afterwards would cancel.
    const Action arrived = std::move(_callback);
    _callback = nullptr;
    arrived();
}

void Ball::Swap(MonsterController& monster, const Action& done) {
    Object& self = GetObject();
    const Object& body = monster.GetObject();
    const Vec3 at = body.Position();
    const Vec3 forward = Normalized(body.Forward());
    const Vec3 right = Normalized(body.Right());
    const auto withY = [](Vec3 point, float y) {
        point.y = y;
        return point;
    };
    // For a creature at the origin with forward (0, 0, 1) and right (1, 0, 0), the ball starts at
    // (-2, 0.2, 2), jumps to (0, 0.2, 0.25), hops to (0.2, 0.5, 0.5) and at last drops to (0.2,
    // 0.08, 0.5).
    const Vec3 start = withY(at + 2.0f * forward - 2.0f * right, at.y + 0.2f);
    const Vec3 jump = withY(at + 0.25f * forward, at.y + 0.2f);
    const Vec3 catchPoint = withY(at + 0.5f * forward + 0.2f * right, at.y + 0.5f);
    const Vec3 rest = withY(catchPoint, at.y + 0.08f);

    Tweens::Kill(self);
    animator->Restart();
    self.SetLocalScale(Vec3(SWAP_SCALE));
    self.SetRotation(Quat(1, 0, 0, 0));
    self.SetPosition(start);
    Tweens::LocalRotate(self.Child(0), {0, 180, 0}, SPIN_SECONDS)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Incremental);
    // The chain outlasts this call, so it holds a Ref and tests it again before it uses the
    // creature.
    Ref<MonsterController> recalled = &monster;
    Tweens::Jump(self, jump, JUMP_HEIGHT, 1, JUMP_SECONDS).SetEase(Ease::Linear).OnComplete(Guard([=, this] {
        if (const Ref<EffectManager> effects = EffectManager::Instance())
            effects->SpawnSmokeExplosion(GetObject().Position());
        Tweens::Jump(GetObject(), catchPoint, CATCH_JUMP_HEIGHT, 1, CATCH_JUMP_SECONDS)
            .SetEase(Ease::Linear)
            .OnComplete(Guard([=, this] {
                Object& ball = GetObject();
                Tweens::Kill(ball);
                if (recalled) {
                    Vec3 toCreature = recalled->Position() - ball.Position();
                    toCreature.y = 0;
                    ball.SetRotation(LookRotation(Normalized(toCreature)));
                }
                animator->SetBool("Open", true);
                if (glowEffect) glowEffect->Play();
                Tweens::Kill(Shell());
                Tweens::ShakeRotation(Shell(), SHAKE_SECONDS, SHELL_SHAKE).SetLoops(2).SetRealTime();
                if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->SetSwapCameraLookAt(nullptr);
                // SwapSide waits for `done`, so it must run even when there is no creature left to
                // swallow.
                if (!recalled) return Call(done);
                Object& creature = recalled->GetObject();
                // The jump and the shrink take the same half second, and the end of the shrink
                // carries the chain on. The creature is left at scale 0, which SpawnMonster undoes
                // when it comes back.
                Tweens::Kill(creature);
                Tweens::Jump(creature, ball.Position(), SWALLOW_HEIGHT, 1, SWALLOW_SECONDS);
                Tweens::Scale(creature, 0, SWALLOW_SECONDS).SetEase(Ease::InBack).OnComplete(Guard([=, this] {
                    animator->SetBool("Open", false);
                    if (glowEffect) glowEffect->Stop();
                    Tweens::Move(GetObject(), rest, SETTLE_SECONDS)
                        .SetEase(Ease::OutBounce)
                        .OnComplete(Guard([=, this] {
                            Tweens::ShakeRotation(Shell(), SHAKE_SECONDS, SHELL_SHAKE)
                                .SetRealTime()
                                .OnComplete(Guard([=, this] {
                                    Call(done);
                                    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
                                        effects->SpawnSmokeExplosion(GetObject().Position());
                                    }
                                    Pool::Despawn(GetObject());
                                }));
                        }));
                }));
            }));
    }));
}

}  // namespace vx::ZKR
