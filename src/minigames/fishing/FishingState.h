#pragma once

#include "world/scene/IState.h"

namespace vx {

/// The player is fishing.
class FishingState : public IState {
    // TODO(minigames): the fishing screen and pose.
};

}  // namespace vx
