#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// The fishing minigame.
class FishingScreen : public BaseScreen {
    // TODO(minigames): the game.
};

}  // namespace vx
