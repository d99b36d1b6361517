#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// The minigame hub.
class MinigameScreen : public BaseScreen {
    // TODO(minigames): its panels.
};

}  // namespace vx
