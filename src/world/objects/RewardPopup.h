#pragma once

#include "ui/BasePopup.h"

namespace vx {

/// Shows what a ball or a chest on the map held.
class RewardPopup : public BasePopup {
    // TODO(world): its contents.
};

}  // namespace vx
