#pragma once

#include "world/scene/IState.h"

namespace vx {

/// The player is fighting.
class BattleState : public IState {
    // TODO(battle): entering and leaving the arena.
};

}  // namespace vx
