#pragma once

#include "engine/scene/Callbacks.h"
#include "ui/BaseScreen.h"

namespace vx {

/// Lists the player's creatures, to be fed and evolved.
class UpgradeScreen : public BaseScreen {
    // TODO(progression): its panels and the tutorial.
public:
    /// Points at the first creature when it can grow.
    void ShowTutEvol() {}
    /// Points at the first creature's feed button and runs `onClickUpgrade` at its tap, or at once when that
    /// creature cannot grow. TODO(progression): the pointer; until the list exists nothing can grow.
    void ShowTutUpgrade(Action onClickUpgrade) { Call(onClickUpgrade); }
};

}  // namespace vx
