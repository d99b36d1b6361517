#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

/// The catch bar of the fishing screen.
class FishingMiniGame : public Component {
    // TODO(minigames): the bar and the fish.
public:
    /// Handed to the creature that is pulled to land, which runs it when the player beats it.
    void SetWinFishCallback(Action onWinFish) { _onWinFishTut = std::move(onWinFish); }

private:
    Action _onWinFishTut;
};

}  // namespace vx
