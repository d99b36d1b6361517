/*
 * Steers a racer by turning the surface under it into a direction, a gravity setting and a bonus
 * speed. A surface change or an unpause goes through SetPauseMonster, which picks the handler for
 * the current surface; each kind supplies its own handlers for wall, ground, water and air, built
 * from Apply, Report and the drowning timer. The handlers leave the direction in _moveDir, and
 * OnUpdate hands it to the motor. What the racer meets goes back to its lane through the callbacks
 * stored by Init, so Init has to come before the race starts.
 */
#include "minigames/race/BaseMonsterRaceController.h"

#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/ElementalSO.h"
#include "world/player/BaseController.h"
#include "world/player/PlayerAnimator.h"

namespace vx {

VX_REGISTER(ClimbMonsterRaceController);
VX_REGISTER(WalkMonsterRaceController);
VX_REGISTER(SwimMonsterRaceController);
VX_REGISTER(FlyMonsterRaceController);

namespace {

constexpr float ANIMATOR_RESTART_SECONDS = 0.1f;

}  // namespace

// The code below uses controller and monsterTransform without a null test, so they are required.
// The smoke is optional, and DoFadeIn tests for it.
void BaseMonsterRaceController::Describe(Fields& f) {
    f.Add("valueScale", valueScale);
    f.Add("timeFadeIn", timeFadeIn);
    f.Add("timeFadeOut", timeFadeOut);
    f.Require("elementalSO", elementalSO);
    f.Require("monsterIndicatorTransform", monsterIndicatorTransform);
    f.Require("monsterTransform", monsterTransform);
    f.Require("monsterCameraFollowTransform", monsterCameraFollowTransform);
    f.Require("controller", controller);
    f.Add("smokeParticle", smokeParticle);
}

// A racer that moved at its motor's defaults would ease in and out at no rate at all.
void BaseMonsterRaceController::Validate() const {
    Expect(controller->acceleration > 0 && controller->decceleration > 0,
           "the motor needs an acceleration and a deceleration");
}

MonsterRaceKind BaseMonsterRaceController::KindFor(MoveableEnviromentType surface) {
    switch (surface) {
        case MoveableEnviromentType::Wall: return MonsterRaceKind::Climb;
        case MoveableEnviromentType::Ground: return MonsterRaceKind::Walk;
        case MoveableEnviromentType::Water: return MonsterRaceKind::Swim;
        case MoveableEnviromentType::Air: return MonsterRaceKind::Fly;
        case MoveableEnviromentType::Finish: return MonsterRaceKind::None;
    }
    // Reached only by a value outside the enum, which then counts as a surface that no kind is
    // made for.
    return MonsterRaceKind::None;
}

void BaseMonsterRaceController::Init(SurfaceAction onDeathByEnviroment, SurfaceAction onUnMoveableEnviroment,
                                     SwitchAction onSwitchEnv, ElementAction onDeathByElemental,
                                     ElementAction onStopByElemental, Action onFinish) {
    _onDeathByEnviroment = std::move(onDeathByEnviroment);
    _onUnMoveableEnviroment = std::move(onUnMoveableEnviroment);
    _onSwitchEnviroment = std::move(onSwitchEnv);
    _onDeathByElemental = std::move(onDeathByElemental);
    _onStopByElemental = std::move(onStopByElemental);
    _onFinish = std::move(onFinish);
    _currentMoveableSurface = MoveableEnviromentType::Ground;
    SetPauseMonster(true);
    controller->SetBonusSpeed(1);
    // Has to follow SetPauseMonster(true), which turns gravity off. A racer waiting for the start
    // is thus paused but still has its weight.
    controller->SetUseGravity(true);
}

// Pausing drops the direction and gravity but keeps the surface, so unpausing can rebuild both by
// running that surface's handler again. The handler repeats its side effects too: a walker
// unpaused in water reports the water once more and gets a fresh drowning time.
void BaseMonsterRaceController::SetPauseMonster(bool pause) {
    IsPauseMonster = pause;
    if (pause) {
        _moveDir = Vec3(0);
        controller->SetUseGravity(false);
        return;
    }
    switch (_currentMoveableSurface) {
        case MoveableEnviromentType::Wall: SetMoveClimb(); break;
        case MoveableEnviromentType::Ground: SetMoveOnGround(); break;
        case MoveableEnviromentType::Water: SetMoveInWater(); break;
        case MoveableEnviromentType::Air: SetMoveInAir(); break;
        case MoveableEnviromentType::Finish: SetMoveFinish(); break;
    }
}

// The same for every kind, so it is not virtual. The callback comes last, when the racer has
// already lost its direction and its bonus speed.
void BaseMonsterRaceController::SetMoveFinish() {
    _currentMoveableSurface = MoveableEnviromentType::Finish;
    _moveDir = Vec3(0);
    controller->SetBonusSpeed(1);
    controller->SetUseGravity(true);
    Call(_onFinish);
}

void BaseMonsterRaceController::SetMoveableEnviroment(MoveableEnviromentType moveableSurface, bool isSaveCheckpoint) {
    // Entering a second trigger of the same surface does nothing, so it neither restarts the
    // drowning timer nor tells the lane of a switch.
    if (moveableSurface == _currentMoveableSurface) return;
    _currentMoveableSurface = moveableSurface;
    // Passing the present pause state back in applies the new surface without changing that state.
    // A running racer gets its new handler at once; a paused one just remembers the surface until
    // it is unpaused. The lane hears of the switch in both cases.
    SetPauseMonster(IsPauseMonster);
    if (_onSwitchEnviroment) _onSwitchEnviroment(isSaveCheckpoint, moveableSurface);
}

// Shares the callback for death by an element, with null in place of the element, so whoever
// handles that callback must accept null.
void BaseMonsterRaceController::SetDeathEnviroment() {
    if (_onDeathByElemental) _onDeathByElemental(nullptr);
}

// The two elements are compared in both directions. If just the racer's wins, the obstacle is
// defeated and the racer runs on; if just the obstacle's wins, the racer dies; if each lists the
// other, both happen, the obstacle first. If neither wins, which includes a missing element on
// either side, the racer is stopped.
void BaseMonsterRaceController::InteractWithModuleMonster(const ElementalSO* elementSO,
                                                          const std::function<void()>& onDefeatElement) {
    const ElementalSO* own = elementalSO.Get();
    const bool defeats = own && own->IsDefeatElement(elementSO);
    if (defeats && onDefeatElement) onDefeatElement();
    if (elementSO && elementSO->IsDefeatElement(own)) {
        if (_onDeathByElemental) _onDeathByElemental(elementSO);
    } else if (!defeats && _onStopByElemental) {
        _onStopByElemental(elementSO);
    }
}

void BaseMonsterRaceController::OnSwitchMonster(MoveableEnviromentType moveableEnviromentType, const Object& from,
                                                bool isPause) {
    controller->SetTransform(from.Position(), from.Rotation());
    IsPauseMonster = isPause;
    // The surface must be set before the SetPauseMonster call, which picks the handler by it when
    // the racer takes over running. The switch callback is not called here, as the surface itself
    // has not changed for the lane.
    _currentMoveableSurface = moveableEnviromentType;
    SetPauseMonster(isPause);
}

void BaseMonsterRaceController::SetRevive(const Vec3& position, MoveableEnviromentType moveableEnviromentType) {
    SetActive(true);
    _currentMoveableSurface = moveableEnviromentType;
    // While paused the surface is merely remembered; its handler runs when StartGame unpauses the
    // racer.
    SetPauseMonster(true);
    controller->SetTransform(position, Quat(1, 0, 0, 0));
}

void BaseMonsterRaceController::SetAwardCenemory(const Object& place) {
    SetActive(true);
    SetPauseMonster(true);
    // Clears any offset of the model, such as the swimmer's lowered one, so that it stands right
    // on the podium spot.
    monsterTransform->SetLocalPosition(Vec3(0));
    controller->Capsule().SetEnabled(false);
    // With the motor and its capsule off, the pose is set on the object itself below and not
    // through the controller.
    controller->SetEnabled(false);
    PlayerAnimator& animator = controller->GetAnimator();
    animator.SetEnabled(false);
    // The animator is off for a tenth of a second while the racer is moved to its place, then
    // starts again.
    Timer::Schedule(this, ANIMATOR_RESTART_SECONDS, Guard([&animator] { animator.SetEnabled(true); }));
    GetObject().SetPosition(place.Position());
    GetObject().SetRotation(place.Rotation());
}

void BaseMonsterRaceController::DoFadeIn() {
    SetActive(true);
    // An earlier scale tween that is still running would fight the new one over the same value.
    Tweens::Kill(*monsterTransform);
    monsterTransform->SetLocalScale(0);
    // OutBack overshoots before it settles. With the default values the model grows from 0 to
    // slightly above 1 and is back at 1 after 0.3 seconds.
    Tweens::Scale(*monsterTransform, valueScale, timeFadeIn).SetEase(Ease::OutBack).SetRealTime();
    if (smokeParticle) {
        smokeParticle->Clear();
        smokeParticle->Play();
    }
}

// Taking the finish as the surface does not report a finish, because the paused branch returns
// before any handler runs. Gravity is turned on after the pause has turned it off, and the racer
// stays active, unlike after a death by an element.
void BaseMonsterRaceController::DoDeathByEnviromentMonster() {
    _currentMoveableSurface = MoveableEnviromentType::Finish;
    SetPauseMonster(true);
    controller->SetUseGravity(true);
}

void BaseMonsterRaceController::DoDeathByElementalMonster() {
    SetPauseMonster(true);
    SetActive(false);
}

// Sent on every update, so setting _moveDir to zero is enough to stop the racer.
void BaseMonsterRaceController::OnUpdate() {
    controller->SetInputDirection(_moveDir);
}

void BaseMonsterRaceController::Apply(MoveableEnviromentType surface, bool useGravity, const Vec3& direction,
                                      float factor) {
    _currentMoveableSurface = surface;
    controller->SetUseGravity(useGravity);
    _moveDir = direction;
    // A factor of 0, the default, keeps the last bonus speed. The wall handlers that stop a racer
    // rely on this, since speed means nothing without a direction.
    if (factor > 0) controller->SetBonusSpeed(factor);
}

// Called by handlers for surfaces the kind is not made for. It names the kind that is: a walker in
// water reports Water with Swim.
void BaseMonsterRaceController::Report(MoveableEnviromentType surface) const {
    if (_onUnMoveableEnviroment) _onUnMoveableEnviroment(surface, KindFor(surface));
}

void BaseMonsterRaceController::StartDrowning() {
    // Drops a timer that is still pending, so there is one at most and each start gives the full 2
    // seconds.
    _coDrowning.Stop();
    _coDrowning = Timer::Schedule(this, DROWNING_SECONDS, [this] {
        if (_onDeathByEnviroment) _onDeathByEnviroment(MoveableEnviromentType::Water, MonsterRaceKind::Swim);
    });
}

float BaseMonsterRaceController::PositionY() const {
    return GetObject().Position().y;
}

// The climber.

void ClimbMonsterRaceController::SetMoveClimb() {
    // Gravity is off so that it does not pull against the climb. Like the other kinds, the climber
    // gets factor 2 on its own surface and sends no report there.
    Apply(MoveableEnviromentType::Wall, false, UP, 2);
    StopDrowning();
}

void ClimbMonsterRaceController::SetMoveOnGround() {
    Apply(MoveableEnviromentType::Ground, true, FORWARD, 0.5f);
    Report(MoveableEnviromentType::Ground);
    StopDrowning();
}

void ClimbMonsterRaceController::SetMoveInWater() {
    Apply(MoveableEnviromentType::Water, false, FORWARD, 0.5f);
    Report(MoveableEnviromentType::Water);
    StartDrowning();
}

void ClimbMonsterRaceController::SetMoveInAir() {
    Apply(MoveableEnviromentType::Air, true, FORWARD, 1);
    Report(MoveableEnviromentType::Air);
    StopDrowning();
}

// The walker.

void WalkMonsterRaceController::SetMoveClimb() {
    // Without a direction the walker waits at the foot of the wall, held down by gravity, until
    // its surface changes or another racer replaces it.
    Apply(MoveableEnviromentType::Wall, true, Vec3(0));
    Report(MoveableEnviromentType::Wall);
    StopDrowning();
}

void WalkMonsterRaceController::SetMoveOnGround() {
    Apply(MoveableEnviromentType::Ground, true, FORWARD, 2);
    StopDrowning();
}

void WalkMonsterRaceController::SetMoveInWater() {
    Apply(MoveableEnviromentType::Water, false, FORWARD, 0.5f);
    Report(MoveableEnviromentType::Water);
    StartDrowning();
}

void WalkMonsterRaceController::SetMoveInAir() {
    Apply(MoveableEnviromentType::Air, true, FORWARD, 1);
    Report(MoveableEnviromentType::Air);
    StopDrowning();
}

// The swimmer.

void SwimMonsterRaceController::Init(SurfaceAction onDeathByEnviroment, SurfaceAction onUnMoveableEnviroment,
                                     SwitchAction onSwitchEnv, ElementAction onDeathByElemental,
                                     ElementAction onStopByElemental, Action onFinish) {
    BaseMonsterRaceController::Init(std::move(onDeathByEnviroment), std::move(onUnMoveableEnviroment),
                                    std::move(onSwitchEnv), std::move(onDeathByElemental), std::move(onStopByElemental),
                                    std::move(onFinish));
    // Assumes that the model is at its raised height now. A model at y 0 gives a swim position of
    // -0.6, and raising adds the 0.6 back. Running this with the model lowered would sink it by
    // another 0.6.
    _localSwimPosition = monsterTransform->LocalPosition() - Vec3(0, SWIM_DEPTH, 0);
}

void SwimMonsterRaceController::OnSwitchMonster(MoveableEnviromentType moveableEnviromentType, const Object& from,
                                                bool isPause) {
    BaseMonsterRaceController::OnSwitchMonster(moveableEnviromentType, from, isPause);
    // A paused takeover runs no surface handler, so the model's height has to be set here as well.
    RaiseModel(moveableEnviromentType != MoveableEnviromentType::Water);
}

void SwimMonsterRaceController::RaiseModel(bool raised) {
    monsterTransform->SetLocalPosition(_localSwimPosition + Vec3(0, raised ? SWIM_DEPTH : 0, 0));
}

void SwimMonsterRaceController::SetMoveClimb() {
    Apply(MoveableEnviromentType::Wall, true, Vec3(0));
    RaiseModel(true);
    Report(MoveableEnviromentType::Wall);
}

void SwimMonsterRaceController::SetMoveOnGround() {
    Apply(MoveableEnviromentType::Ground, true, FORWARD, 0.5f);
    RaiseModel(true);
    Report(MoveableEnviromentType::Ground);
}

void SwimMonsterRaceController::SetMoveInWater() {
    Apply(MoveableEnviromentType::Water, false, FORWARD);
    RaiseModel(false);
    controller->SetBonusSpeed(2);
}

void SwimMonsterRaceController::SetMoveInAir() {
    Apply(MoveableEnviromentType::Air, true, FORWARD, 1);
    RaiseModel(true);
    Report(MoveableEnviromentType::Air);
}

// The flyer.

void FlyMonsterRaceController::Init(SurfaceAction onDeathByEnviroment, SurfaceAction onUnMoveableEnviroment,
                                    SwitchAction onSwitchEnv, ElementAction onDeathByElemental,
                                    ElementAction onStopByElemental, Action onFinish) {
    BaseMonsterRaceController::Init(std::move(onDeathByEnviroment), std::move(onUnMoveableEnviroment),
                                    std::move(onSwitchEnv), std::move(onDeathByElemental), std::move(onStopByElemental),
                                    std::move(onFinish));
    // The starting height serves as the levelling line until water or air sets another.
    _saveFlyYPos = PositionY();
}

void FlyMonsterRaceController::SetMoveClimb() {
    Apply(MoveableEnviromentType::Wall, true, Vec3(0));
    Report(MoveableEnviromentType::Wall);
}

void FlyMonsterRaceController::SetMoveOnGround() {
    Apply(MoveableEnviromentType::Ground, true, FORWARD, 1);
    Report(MoveableEnviromentType::Ground);
}

void FlyMonsterRaceController::SetMoveInWater() {
    Apply(MoveableEnviromentType::Water, false, FORWARD, 0.5f);
    _saveFlyYPos = PositionY();
    Report(MoveableEnviromentType::Water);
}

void FlyMonsterRaceController::SetMoveInAir() {
    // Normalizing keeps the climb from being faster than level flight: the slope of 0.2 gives
    // about 0.98 forward and 0.20 up.
    Apply(MoveableEnviromentType::Air, false, Normalized(FORWARD + CLIMB_SLOPE * UP), 2);
    // Measured from the height at this moment: entered at 1.0, the flyer levels off once it is
    // above 1.3. Unpausing in the air runs this again and sets a new line from the height reached
    // by then.
    _saveFlyYPos = PositionY() + FLIGHT_HEIGHT;
}

// Levelling off only turns a moving flyer: a stopped one, past the line or at a wall, stays stopped.
void FlyMonsterRaceController::OnUpdate() {
    BaseMonsterRaceController::OnUpdate();
    // The motor has already had this update's direction, so the turn to level flight takes effect
    // on the next one.
    if (!IsPauseMonster && _moveDir != Vec3(0) && PositionY() > _saveFlyYPos) _moveDir = FORWARD;
}

}  // namespace vx
