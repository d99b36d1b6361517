/*
 * Runs a catch attempt as a chain of stages: flight, opening, swallowing, drop, rattle and
 * outcome. The flight is stepped in the fixed update, while the later stages start one another
 * through timers and tween completions, handing on the target, the result and the `done` callback.
 * Whether the creature is caught is decided by the caller beforehand; the stages only play it out.
 * The ball despawns itself at the end of either outcome, or at once when the player runs away.
 */
#include "battle/creature/BattleBall.h"

#include "battle/controller/CameraManager.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/UserDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/model/ModelRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "ui/markers/WorldToastPanel.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// Stage lengths in seconds, along with distances and jump heights. From arrival to outcome they
// add up to 1 + 0.35 + 0.5 + 3.5 = 5.35 seconds.
constexpr float SPIN_SECONDS = 0.2f;
constexpr float BESIDE = 0.7f;
constexpr float ABOVE = 0.6f;
constexpr float OPEN_SECONDS = 1;
constexpr float SWALLOW_SECONDS = 0.35f;
constexpr float SWALLOW_JUMP = 0.2f;
constexpr float DROP_SECONDS = 0.5f;
constexpr float DROP_HEIGHT = 0.1f;
constexpr float SHAKE_SECONDS = 3.5f;
constexpr int SHELL_SHAKES = 4;
constexpr float CAUGHT_RETURN = 0.95f;
constexpr float ESCAPE_DELAY = 0.5f;
constexpr float ESCAPE_JUMP = 0.6f;
constexpr float ESCAPE_SECONDS = 1;
constexpr float ESCAPED_CLOSE = 0.95f;
constexpr float ESCAPED_RETURN = 0.5f;
constexpr float MISS_HEIGHT = 0.4f;
/// Shaking while open, and rattling once it has landed.
const Tweens::Shake BALL_TREMBLE{.strength = Vec3(0.05f), .vibrato = 10, .randomness = 90, .fadeOut = false};
const Tweens::Shake CREATURE_TREMBLE{.strength = {0.05f, 0, 0.05f}, .vibrato = 10, .randomness = 90, .fadeOut = false};
const Tweens::Shake RATTLE{.strength = {15, 0, 15}, .vibrato = 10, .randomness = 50, .fadeOut = true};

CameraManager* Cameras() {
    return CameraManager::Instance().Get();
}

ArenaBattleController* Arena() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    return scene ? scene->battleState->battleController.Get() : nullptr;
}

}  // namespace

VX_REGISTER(BattleBall);

void BattleBall::Describe(Fields& f) {
    f.Add("speed", speed);
    f.Require("rotTimeSpeed", rotTimeSpeed);
    f.Require("starEffect", starEffect);
    f.Require("catchEffect", catchEffect);
    f.Require("ball", ball);
    f.Require("ballAnimator", ballAnimator);
    f.Require("meshRenderers", meshRenderers);
    f.Require("materials", materials);
}

void BattleBall::OnEnable() {
    // Without an arena nothing is subscribed and the flag stays false, so OnDisable does not try
    // to remove a listener that was never added.
    if (ArenaBattleController* arena = Arena()) {
        arena->BattleRunAwayCallback.Add(this, &BattleBall::BattleBallFunc);
        _isListening = true;
    }
}

void BattleBall::OnDisable() {
    if (!_isListening) return;
    _isListening = false;
    if (ArenaBattleController* arena = Arena()) arena->BattleRunAwayCallback.Remove(this, &BattleBall::BattleBallFunc);
}

// The ball is three nested objects: the root flies, trembles and drops, this first child spins,
// and the shell below it rattles. Keeping the motions apart lets one be killed without stopping
// the others, so the order of children in the prefab matters.
Object& BattleBall::ModelObject() const {
    return GetObject().Child(0);
}

Object& BattleBall::Shell() const {
    return ModelObject().Child(0);
}

void BattleBall::SetSkin(int skinId) {
    // An id outside the list keeps the model that is already set.
    if (skinId >= 0 && skinId < std::ssize(materials)) meshRenderers->SetModel(materials[skinId]);
}

// Starts the flight. A non-empty callback is also the sign that the ball is flying, so without one
// OnFixedUpdate would not move it.
void BattleBall::Move(const Vec3& forward, const Vec3& start, const Vec3& end, std::function<void()> _callback) {
    mtime = 0;
    GetObject().SetPosition(start);
    GetObject().SetForward(forward);
    callback = std::move(_callback);
    targetPosition = end;
}

void BattleBall::OnFixedUpdate() {
    if (!callback) return;
    const float step = Time::FIXED_STEP;
    mtime += step;
    rotSpeed = rotTimeSpeed.Evaluate(mtime);
    Object& self = GetObject();
    // Steps along the current heading first and then turns towards the goal by at most rotSpeed,
    // which bends the path into a curve instead of a straight line.
    self.SetPosition(self.Position() + self.Forward() * speed * step);
    const Vec3 toGoal = targetPosition - self.Position();
    self.SetRotation(RotateTowards(self.Rotation(), LookRotation(toGoal), rotSpeed));
    // ARRIVAL is compared with a squared distance, which saves a square root; a limit of 0.5 units
    // would have to be written as 0.25.
    if (SquaredLength(targetPosition - self.Position()) > ARRIVAL) return;
    const std::function<void()> arrived = std::move(callback);
    // Emptied before the call, which ends the flight and leaves the callback free to start another
    // Move without having it wiped afterwards. A moved-from std::function is not guaranteed to be
    // empty, hence the explicit null.
    callback = nullptr;
    arrived();
}

void BattleBall::Catch(const Vec3& from, const Vec3& to, MonsterController& target, bool canCatch,
                       const std::function<void(bool)>& done, int skinid) {
    SetSkin(skinid);
    // Remembered before anything touches the creature, as the swallowing moves it and shrinks it
    // to nothing; an escape needs both values to put it back.
    _creaturePosition = target.Position();
    _creatureScale = target.GetObject().LocalScale();
    ballAnimator->Restart();
    ball->SetActive(true);
    GetObject().SetActive(true);
    GetObject().SetPosition(from);
    GetObject().SetLocalScale(1);
    // Half a turn every 0.2 seconds, added to the last one, gives a steady spin of one full turn
    // per 0.4 seconds until Swallowed kills it.
    Tweens::LocalRotate(ModelObject(), {0, 180, 0}, SPIN_SECONDS)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Incremental);

    const Vec3 facing = Normalized(FORWARD + 0.5f * UP + 0.5f * RIGHT);
    const Object& body = target.GetObject();
    // A point 0.7 units out on the diagonal between the creature's front and right, raised by 0.6,
    // so the ball opens beside the creature and not inside it.
    const Vec3 goal = body.Position() + BESIDE * Normalized(body.Forward() + body.Right()) + ABOVE * UP;
    Ref<MonsterController> caught = &target;
    Move(facing, from, goal, [this, caught, to, canCatch, done] { Arrive(caught, to, canCatch, done); });
}

// The target is passed as a reference through the stages because seconds pass between them and the
// creature may be gone by then.
void BattleBall::Arrive(Ref<MonsterController> target, Vec3 to, bool canCatch, const std::function<void(bool)>& done) {
    ballAnimator->SetBool("Open", true);
    catchEffect->Play();
    Tweens::ShakePosition(GetObject(), 0.1f, BALL_TREMBLE).SetLoops(Tween::FOREVER);
    if (target) Tweens::ShakePosition(target->GetObject(), 0.1f, CREATURE_TREMBLE).SetLoops(Tween::FOREVER);
    Timer::Schedule(this, OPEN_SECONDS, [this, target, to, canCatch, done] {
        if (!target) return;
        Object& body = target->GetObject();
        // The endless tremble drives the same position as the jump, so it has to stop before the
        // jump starts.
        Tweens::Kill(body);
        Tweens::Jump(body, GetObject().Position(), SWALLOW_JUMP, 1, SWALLOW_SECONDS);
        Tweens::Scale(body, 0, SWALLOW_SECONDS)
            .SetEase(Ease::InBack)
            .OnComplete(Guard([this, target, to, canCatch, done] { Swallowed(target, to, canCatch, done); }));
    });
}

void BattleBall::Swallowed(Ref<MonsterController> target, Vec3 to, bool canCatch,
                           const std::function<void(bool)>& done) {
    Tweens::Kill(ModelObject());
    // The spin can be cut off at any angle, so the model is set upright before the ball closes and
    // drops.
    ModelObject().SetLocalRotation(NO_ROTATION);
    ballAnimator->SetBool("Open", false);
    if (CameraManager* cameras = Cameras()) cameras->ShowCatchingCam(0.5f);
    // Ends the tremble begun in Arrive, which would otherwise fight the drop over the root's
    // position.
    Tweens::Kill(GetObject());
    Tweens::Move(GetObject(), Tweens::Axis::Y, to.y + DROP_HEIGHT, DROP_SECONDS)
        .SetEase(Ease::OutBounce)
        .OnComplete(Guard([this, target, canCatch, done] { Landed(target, canCatch, done); }));
}

void BattleBall::Landed(Ref<MonsterController> target, bool canCatch, const std::function<void(bool)>& done) {
    catchEffect->Stop();
    catchEffect->Clear();
    Tweens::Kill(GetObject());
    if (Camera* camera = Camera::Main()) GetObject().LookAt(camera->GetObject().Position());
    Tweens::ShakeRotation(Shell(), 1, RATTLE).SetLoops(SHELL_SHAKES).SetRealTime();
    if (CameraManager* cameras = Cameras()) cameras->CatchingCamProcess();
    ballAnimator->SetTrigger("Shake");
    AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().catchingSfx);
    Timer::Schedule(this, SHAKE_SECONDS, [this, target, canCatch, done] { Outcome(target, canCatch, done); });
}

void BattleBall::Outcome(Ref<MonsterController> target, bool canCatch, const std::function<void(bool)>& done) {
    if (CameraManager* cameras = Cameras()) cameras->StopCatching();
    AudioManager::Instance()->StopSoundSFX();
    if (canCatch) {
        UserData().xmasEventData.catchVornixCompleted = true;
        if (CameraManager* cameras = Cameras()) cameras->ShowCatchedCam(1.5f);
        AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().catchedSfx);
        Tweens::Kill(GetObject());
        starEffect->Play();
        // The creature leaves the battle before `done` hears of the catch, but its data is reset
        // and its object despawned only afterwards, so `done` can still read which creature it
        // was.
        if (target) target->EndBattle();
        done(true);
        if (target) {
            target->ResetMonsterData();
            Pool::Despawn(target->GetObject());
        }
        // The ball outlasts the creature by 0.95 seconds, which leaves the star effect time to
        // show.
        Timer::Schedule(this, CAUGHT_RETURN, [this] { Pool::Despawn(GetObject()); });
    } else {
        ballAnimator->SetBool("Open", true);
        EffectManager& effects = *EffectManager::Instance();
        effects.GetWorldToastPanel(GetObject().Position() + MISS_HEIGHT * UP).Show("Miss");
        AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().catchedFailSfx);
        effects.SpawnHitEffect(GetObject().Position());
        if (CameraManager* cameras = Cameras()) cameras->ShowCatchCam(1);
        Timer::Schedule(this, ESCAPE_DELAY, [this, target, done] {
            Tweens::Kill(GetObject());
            if (target) {
                Object& body = target->GetObject();
                // The creature reappears at the ball and grows back to its remembered scale while
                // it jumps to its old place, both within one second.
                body.SetPosition(GetObject().Position());
                Tweens::Jump(body, _creaturePosition, ESCAPE_JUMP, 1, ESCAPE_SECONDS);
                Tweens::Scale(body, _creatureScale, ESCAPE_SECONDS).SetEase(Ease::Linear);
            }
            // Called as the jump back begins, half a second after the outcome, so the creature is
            // still in the air at this moment. The ball closes 0.95 seconds later and despawns 0.5
            // after that, 1.95 seconds after the outcome.
            done(false);
            Timer::Schedule(this, ESCAPED_CLOSE, [this] {
                ballAnimator->SetBool("Open", false);
                Timer::Schedule(this, ESCAPED_RETURN, [this] { Pool::Despawn(GetObject()); });
            });
        });
    }
    // Reached at once after either outcome, without waiting for the timers above, so a failed try
    // ends this state too.
    if (OtherData().tutCatch) OtherData().tutCatch = false;
}

// Cuts the attempt short when the player runs away. Clearing the callback stops a flight in
// progress, and the tweens are killed before the object goes back to the pool so that they do not
// go on moving it there. `done` is not called from here.
void BattleBall::BattleBallFunc() {
    callback = nullptr;
    Tweens::KillWithComponents(GetObject());
    StopAllRoutines();
    Pool::Despawn(GetObject());
}

}  // namespace vx
