#pragma once

#include "engine/scene/Component.h"

namespace vx {

// TODO(state): the arena, its trainers and the fade in and out of a battle.
/// The overworld's side of a battle: the arena and its bodies. The battle layer has its own BattleController.
class ArenaBattleController : public Component {
public:
    /// Raised when the player runs away. What is shown during a battle listens while it is shown.
    Callbacks<> BattleRunAwayCallback;
};

}  // namespace vx
