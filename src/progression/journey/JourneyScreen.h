#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// Shows the quests, the achievements and the daily rewards.
class JourneyScreen : public BaseScreen {
    // TODO(progression): its tabs.
};

}  // namespace vx
