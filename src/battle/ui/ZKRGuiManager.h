#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// The battle screen.
class ZKRGuiManager : public BaseScreen {
    // TODO(battle): its panels.
};

}  // namespace vx
