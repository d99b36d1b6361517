#pragma once

#include "engine/scene/Ref.h"
#include "world/scene/IState.h"

namespace vx {

class ArenaBattleController;

/// The player is fighting.
class BattleState : public IState {
public:
    // TODO(battle): entering and leaving the arena.
    /// The arena.
    Ref<ArenaBattleController> battleController;

    /// The beaten wild creature may now be caught.
    void CatchMode() {}
};

}  // namespace vx
