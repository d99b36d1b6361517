#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Shows a level-up or an evolution.
class UpgradeDisplayPanel : public Component {
    // TODO(progression): the display.
};

}  // namespace vx
