#pragma once

#include "engine/scene/Callbacks.h"
#include "ui/BaseScreen.h"

namespace vx {

class FishingMiniGame;

/// The fishing minigame.
class FishingScreen : public BaseScreen {
    // TODO(minigames): the game, which runs the two actions.
public:
    Ref<FishingMiniGame> fishingMiniGame;

    /// Runs when the caught creature's card shows.
    void SetOnShowState(Action action) { _onShowStat = std::move(action); }
    /// Runs when the catch bar starts.
    void SetOnStartCatchFish(Action action) { _onStartCatchFish = std::move(action); }
    /// Shows the screen's hint. TODO(minigames).
    void OnShowTutFishing() {}
    /// Points at the card's fight button; `other` runs after its tap. TODO(minigames).
    void OnShowTutFightFishing(Action /*other*/) {}

private:
    Action _onShowStat;
    Action _onStartCatchFish;
};

}  // namespace vx
