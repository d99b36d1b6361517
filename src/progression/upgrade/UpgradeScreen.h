#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// Lists the player's creatures, to be fed and evolved.
class UpgradeScreen : public BaseScreen {
    // TODO(progression): its panels and the tutorial.
public:
    /// Points at the first creature when it can grow.
    void ShowTutEvol() {}
};

}  // namespace vx
