#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// Shows the player's equipment, items and badges.
class BagScreen : public BaseScreen {
    // TODO(progression): its tabs.
};

}  // namespace vx
