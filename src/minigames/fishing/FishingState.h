#pragma once

#include "engine/scene/Callbacks.h"
#include "world/scene/IState.h"

namespace vx {

/// The player is fishing.
class FishingState : public IState {
    // TODO(minigames): the fishing screen and pose, which run these.
public:
    /// Runs each time fishing begins, once the screen is open and the line cast.
    void SetBeginFishingCallback(Action onStart) { _onBeginFishing = std::move(onStart); }
    /// Runs when the state ends.
    void SetEndFishingCallback(Action onEnd) { _onEndFishing = std::move(onEnd); }

private:
    Action _onBeginFishing;
    Action _onEndFishing;
};

}  // namespace vx
