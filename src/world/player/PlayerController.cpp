#include "world/player/PlayerController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(PlayerController);

// TODO(world): dress the body.
void PlayerController::SpawnHat(int) {}
void PlayerController::SpawnRod(int) {}
void PlayerController::SpawnVehicle(int) {}

}  // namespace vx
