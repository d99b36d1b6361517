#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The player's body.
class PlayerController : public Component {
public:
    /// Each shows the equipment of that id, or none for an id of another kind.
    void SpawnHat(int id);
    void SpawnRod(int id);
    void SpawnVehicle(int id);

    // TODO(world): what the player states ask of the body.
    void UpdateInput(const Vec3&) {}
    void StartBasicMovement() {}
    void StartBicycleMovement() {}
    void StartScooterMovement() {}
    void StartSnowMobileMovement() {}
    void StartSurfing() {}
    void EndSurfing() {}
    void StartConnecting() {}
    void CompleteConnecting() {}
};

}  // namespace vx
