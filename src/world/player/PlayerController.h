#pragma once

#include "map/culling/ICullingTransform.h"
#include "world/creation/IView.h"
#include "world/player/BaseController.h"
#include "world/player/BodyRoles.h"

namespace vx {

class FishingRodController;
class MonsterController;

enum class VehicleState { Foot, Scooter, Bicycle, Surfing, SnowMobile };

/// The player's body: on foot, riding or surfing in the overworld, and fishing, in battle or on a preview stage.
class PlayerController : public BaseController, public IBattle, public IView, public ICullingRoot {
public:
    Ref<FishingRodController> fishingRodController;
    Ref<Object> scooterController;
    Ref<Object> snowMobileController;
    Ref<Object> bicycleCotroller;
    /// Where the hat hangs.
    Ref<Object> headTrans;
    /// While set, the joystick is ignored and only a script moves the player.
    bool forceUpdateInput = false;

    void Describe(Fields& f) override;
    VehicleState GetVehicleState() const { return _vehicleState; }
    Vec3 GetObjectPosition() const override { return Position(); }

    void UpdateInput(const Vec3& input);
    void ForceUpdateInput(const Vec3& input);

    /// Takes the equipped vehicle.
    void StartBasicMovement();
    void StartFootMovement();
    void StartBicycleMovement() { StartMode(VehicleState::Bicycle); }
    void StartScooterMovement() { StartMode(VehicleState::Scooter); }
    void StartSnowMobileMovement() { StartMode(VehicleState::SnowMobile); }
    void StartSurfing();
    void EndSurfing();

    /// Ignored while surfing or in battle, and for an id that is no vehicle; -1 dismounts.
    void SpawnVehicle(int vehicleId);
    /// An id that is no hat takes the hat off.
    void SpawnHat(int hatId);
    /// A rod is only ever shown while fishing.
    void SpawnRod(int rodId);
    void SetSkinColor(int colorId);
    /// Puts on the saved skin colour and hat. A body from the pool may still wear older ones.
    void Dress();

    /// Turns to the water where it stands.
    void StartFishingMode(const Quat& rotation);
    void EndFishingMode();
    void StartFishing();
    void EndFishing();
    void UpdateFishing() { inputDirection = Vec3(0); }
    void PullFishing();

    /// The body shows nothing of the door puzzle, nor of digging, which has a scene of its own.
    void StartConnecting() {}
    void CompleteConnecting() {}
    void FinishConnecting() {}
    void StartDiggingMode(const Vec3& /*position*/, const Quat& /*rotation*/) {}
    void CompleteDigging(const Vec3& /*position*/, const Quat& /*rotation*/) {}
    void FinishDiggingMode() {}

    void StartBattle(const Vec3& position, const Quat& rotation) override;
    void EndBattle() override;
    /// Runs to the place from which the ball is thrown.
    void CatchMove(const Vec3& position, float seconds, Action callback);
    /// `callback` learns whether the creature was caught, which `canCatch` has already decided.
    void CatchThrow(MonsterController& target, bool canCatch, std::function<void(bool)> callback, int skinId);

    void SetView(const Vec3& position) override;
    void EndView() override;
    void StartViewAction() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFixedUpdate() override;
    void Mount(int vehicleId);
    void StartMode(VehicleState mode);
    void ShowVehicle(VehicleState mode);

    VehicleState _vehicleState = VehicleState::Foot;
    Ref<Object> _hat;
    Ref<Object> _board;
    float _stepSoundInterval = 0.4f;
    float _sinceStepSound = 0;
};

}  // namespace vx
