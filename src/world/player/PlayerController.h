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
};

}  // namespace vx
