#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// The world map.
class MapScreen : public BaseScreen {
    // TODO(map): its panels.
};

}  // namespace vx
