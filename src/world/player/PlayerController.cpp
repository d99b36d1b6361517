/*
 * Adds the player's modes to the basic motor: vehicles, surfing, fishing, battle and the preview
 * stage. Overworld modes go through StartMode, which sets the speed factor, the visible vehicle
 * and the animator flags together. Battle and preview park the body with its capsule off, so the
 * inherited fixed step can't move it until EndBattle or EndView. Hat, vehicle and skin colour are
 * read from the saved user data.
 */
#include "world/player/PlayerController.h"

#include "battle/creature/BattleBall.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "minigames/fishing/FishingRodController.h"
#include "world/creation/StageSlot.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerSkinColor.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr int BICYCLE_ID = 1;
constexpr int SCOOTER_ID = 2;
constexpr int SNOWMOBILE_ID = 100;

constexpr float STEP_SOUND_SECONDS = 0.4f;
constexpr float SURF_SOUND_SECONDS = 2;
constexpr float FISHING_TURN_SECONDS = 0.2f;
constexpr float VIEW_SCALE = 0.7f;

constexpr float THROW_MUSIC_FADE = 0.8f;
constexpr float THROW_WIND_UP = 1;
/// The throwing hand, in the body's own axes.
const Vec3 THROWING_HAND{0.175f, 0.525f, 0.35f};
constexpr float LANDING_BEFORE_TARGET = 0.875f;

// Foot and surfing share the factor 1. At speed 3 a scooter reaches 4.5 units a second, a bicycle
// or snowmobile 5.25.
float SpeedOf(VehicleState mode) {
    if (mode == VehicleState::Scooter) return 1.5f;
    return mode == VehicleState::Bicycle || mode == VehicleState::SnowMobile ? 1.75f : 1;
}

}  // namespace

VX_REGISTER(PlayerController);

void PlayerController::Describe(Fields& f) {
    BaseController::Describe(f);
    f.Require("fishingRodController", fishingRodController);
    f.Require("scooterController", scooterController);
    f.Require("snowMobileController", snowMobileController);
    f.Require("bicycleCotroller", bicycleCotroller);
    f.Require("headTrans", headTrans);
}

// Does not call the base version, which would mark the animator as not the player's and so turn
// off the step dust.
void PlayerController::OnCreate() {
    GetAnimator().Init(true);
    ShowVehicle(VehicleState::Foot);
    fishingRodController->SetActive(false);
    // Tools show bodies without a game around them.
    if (GameplaySceneManager::Instance()) SpawnHat(UserData().currentHatID);
}

void PlayerController::OnEnable() {
    BaseController::OnEnable();
    if (!GameplaySceneManager::Instance()) return;
    // Mounting again also sets the animator's vehicle flags anew.
    SpawnVehicle(UserData().currentVehicleID);
    // The animator forgets its state while it is hidden.
    if (_board) GetAnimator().OnSurfingMode(true);
}

void PlayerController::OnFixedUpdate() {
    BaseController::OnFixedUpdate();
    // The timer runs while the player stands as well as between sounds, so after a long enough
    // rest the first step is heard at once.
    if (glm::length(inputDirection) <= LEAST_INPUT || _sinceStepSound < _stepSoundInterval) {
        _sinceStepSound += Time::Delta();
        return;
    }
    _sinceStepSound = 0;
    // The interval is chosen when a sound plays, so a change of mode takes effect from the next
    // sound on.
    _stepSoundInterval = _vehicleState == VehicleState::Surfing ? SURF_SOUND_SECONDS : STEP_SOUND_SECONDS;
    switch (_vehicleState) {
        case VehicleState::Foot: return AudioManager::Instance()->PlaySoundFootstep();
        case VehicleState::Surfing: return AudioManager::Instance()->PlaySoundSurfing();
        default: return AudioManager::Instance()->PlaySoundBicycle();
    }
}

// This and ForceUpdateInput are opposites: forceUpdateInput lets exactly one of them through, so
// joystick and script never steer together.
void PlayerController::UpdateInput(const Vec3& input) {
    if (!forceUpdateInput) SetInputDirection(input);
}

void PlayerController::ForceUpdateInput(const Vec3& input) {
    if (forceUpdateInput) SetInputDirection(input);
}

void PlayerController::StartBasicMovement() {
    Mount(UserData().currentVehicleID);
}

// StartBasicMovement skips this state check and mounts in any state.
void PlayerController::SpawnVehicle(int vehicleId) {
    const GameState state = GameplaySceneManager::Instance()->state;
    if (state != GameState::Surfing && state != GameState::Battle) Mount(vehicleId);
}

// An id that matches none of these leaves the current mode as it is.
void PlayerController::Mount(int vehicleId) {
    if (vehicleId == UserDataRuntime::NONE) StartFootMovement();
    if (vehicleId == BICYCLE_ID) StartBicycleMovement();
    if (vehicleId == SCOOTER_ID) StartScooterMovement();
    if (vehicleId == SNOWMOBILE_ID) StartSnowMobileMovement();
}

// Sets all three vehicle flags on every change, so no flag of the previous mode can stay on. It
// also ends a running speed boost.
void PlayerController::StartMode(VehicleState mode) {
    _vehicleState = mode;
    _vehicleSpeed = SpeedOf(mode);
    bonusSpeed = 1;
    ShowVehicle(mode);
    PlayerAnimator& animator = GetAnimator();
    animator.OnBicycleMode(mode == VehicleState::Bicycle);
    animator.OnScooterMode(mode == VehicleState::Scooter);
    animator.OnSnowMobileMode(mode == VehicleState::SnowMobile);
    animator.OnRunMode(false);
    animator.OnFishingMode(false);
}

void PlayerController::ShowVehicle(VehicleState mode) {
    bicycleCotroller->SetActive(mode == VehicleState::Bicycle);
    scooterController->SetActive(mode == VehicleState::Scooter);
    snowMobileController->SetActive(mode == VehicleState::SnowMobile);
}

void PlayerController::StartFootMovement() {
    StartMode(VehicleState::Foot);
    // Fades back to the movement state, which the flags set in StartMode don't do by themselves
    // after a battle or a swim.
    GetAnimator().OnBattleMode(false);
}

void PlayerController::StartSurfing() {
    StartMode(VehicleState::Surfing);
    GetAnimator().OnSurfingMode(true);
    // A second call while surfing keeps the board it has. OnEnable also takes the board as the
    // sign that the player is surfing.
    if (!_board) _board = AssetsSO::Instance()->sparelVehicle.Instantiate(&GetObject());
}

// Only the clip and the board go. The mode and its speed factor stay Surfing until another mode is
// started.
void PlayerController::EndSurfing() {
    GetAnimator().OnSurfingMode(false);
    if (_board) std::exchange(_board, nullptr)->Destroy();
}

// The old hat goes back to the pool before the id is checked, which is how an id that is no hat
// bares the head.
void PlayerController::SpawnHat(int hatId) {
    if (_hat) Pool::Despawn(*std::exchange(_hat, nullptr));
    if (!AssetsSO::Instance()->IsHatItem(hatId)) return;
    _hat = Pool::Spawn(AssetsSO::Instance()->GetEquipmentAsset(hatId).prefab, headTrans.Get());
    // The hat takes over the body's layer, so both are treated alike wherever layers matter.
    SetLayerOfTree(*_hat, GetObject().layer);
}

void PlayerController::SpawnRod(int) {
    fishingRodController->SetActive(false);
}

void PlayerController::SetSkinColor(int colorId) {
    GetAnimator().GetObject().Require<PlayerSkinColor>().UpdateSkin(colorId);
}

void PlayerController::Dress() {
    SetSkinColor(UserData().currentColorID);
    SpawnHat(UserData().currentHatID);
}

// The turn switches the capsule off and, after 0.2 seconds, on again. Vehicles are only hidden
// here: the mode is unchanged, and EndFishingMode doesn't show them again.
void PlayerController::StartFishingMode(const Quat& rotation) {
    SetRotation(rotation, FISHING_TURN_SECONDS);
    GetAnimator().OnFishingMode(true);
    fishingRodController->SetActive(true);
    bonusSpeed = 1;
    ShowVehicle(VehicleState::Foot);
}

void PlayerController::EndFishingMode() {
    GetAnimator().OnFishingMode(false);
    GetAnimator().OnRunMode(false);
    fishingRodController->SetActive(false);
    bonusSpeed = 1;
    // The target is where the body already stands. The call still keeps the capsule off for 0.2
    // seconds and then counts as a placement.
    SetPosition(Position(), FISHING_TURN_SECONDS);
}

void PlayerController::StartFishing() {
    GetAnimator().OnStartFishing(true);
    fishingRodController->BeginAction();
}

void PlayerController::EndFishing() {
    GetAnimator().OnStartFishing(false);
}

// Until Pull returns true, each call just plays the pulling clip. The call that gets true ends the
// fishing and the rod's action.
void PlayerController::PullFishing() {
    if (!fishingRodController->Pull()) return GetAnimator().OnFishingPull();
    EndFishing();
    fishingRodController->EndAction();
}

// The order matters: StartFootMovement fades to the movement state, so the battle pose has to be
// set after it.
void PlayerController::StartBattle(const Vec3& position, const Quat& rotation) {
    StartFootMovement();
    GetAnimator().OnBattleMode(true);
    Park(position, rotation);
}

void PlayerController::EndBattle() {
    Capsule().SetEnabled(true);
    StopActivity();
}

// The capsule stays off after the run, as battle needs.
void PlayerController::CatchMove(const Vec3& position, float seconds, Action callback) {
    GetAnimator().OnBattleRunning();
    Capsule().SetEnabled(false);
    Tweens::Move(GetObject(), position, seconds).OnComplete([this, callback = std::move(callback)] {
        // Idle comes before the callback, so a throw started from the callback isn't replaced by
        // the idle clip.
        GetAnimator().OnBattleIdle();
        Call(callback);
        GetObject().SetForward(FORWARD);
    });
}

void PlayerController::CatchThrow(MonsterController& target, bool canCatch, std::function<void(bool)> callback,
                                  int skinId) {
    GetAnimator().OnBattleThrowing();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, THROW_MUSIC_FADE);
    // Hand and landing point are worked out after the one-second wind-up, so they fit where both
    // bodies are at the release.
    Timer::Schedule(
        this, THROW_WIND_UP, [this, target = Ref(target), canCatch, callback = std::move(callback), skinId] {
            const Vec3 hand = Position() + GetObject().Rotation() * THROWING_HAND;
            // The ball lands in front of the creature, on the side it faces. A creature at z = 4
            // that faces towards negative z gets it at z = 3.125.
            const Vec3 landing = target->Position() + target->GetObject().Forward() * LANDING_BEFORE_TARGET;
            EffectManager::Instance()->SpawnBattleBall().Catch(hand, landing, *target, canCatch, callback, skinId);
        });
}

void PlayerController::SetView(const Vec3& position) {
    Park(position, NO_ROTATION);
    // Park has set the world rotation. This then aligns the body with its parent, so on a turned
    // stage it turns along.
    GetObject().SetLocalRotation(NO_ROTATION);
    GetObject().SetLocalScale(VIEW_SCALE);
    ShowVehicle(VehicleState::Foot);
}

// Undoes the scale and the capsule, but not the hidden vehicle.
void PlayerController::EndView() {
    Capsule().SetEnabled(true);
    GetObject().SetLocalScale(1);
}

void PlayerController::StartViewAction() {
    GetAnimator().OnEvolution();
}

}  // namespace vx
