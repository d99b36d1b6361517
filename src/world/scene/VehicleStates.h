/*
 * Reduces a vehicle to two values: each struct hands its base a PlayerController start method and
 * a follower distance, and the base's overrides use them when BasicMovementState asks how to start
 * moving and how to follow.
 */
#pragma once

#include "world/player/PlayerController.h"
#include "world/scene/BasicMovementState.h"

namespace vx {

/// Rides one vehicle whatever is equipped. The game itself rides inside BasicMovementState and makes none of these.
class VehicleState : public BasicMovementState {
protected:
    using Start = void (PlayerController::*)();

    VehicleState(Start start, float followDistance) : _start(start), _followDistance(followDistance) {}

private:
    void StartMovement(PlayerController& player) override { (player.*_start)(); }
    Following FollowingOf(const MonsterController&) const override {
        return {.distance = _followDistance, .minSpeed = 1, .speedPerDistance = 2};
    }

    // Called without a check, so a derived struct must pass a real method, never null.
    Start _start;
    float _followDistance;
};

struct BicycleState : VehicleState {
    BicycleState() : VehicleState(&PlayerController::StartBicycleMovement, 0.4f) {}
};

struct ScooterState : VehicleState {
    ScooterState() : VehicleState(&PlayerController::StartScooterMovement, 1.5f) {}
};

struct SnowMobileState : VehicleState {
    SnowMobileState() : VehicleState(&PlayerController::StartSnowMobileMovement, 0.4f) {}
};

}  // namespace vx
