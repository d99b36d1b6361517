#pragma once

#include "ui/BasePopup.h"

namespace vx {

/// Tells that every race has been won.
class CompleteRacePopup : public BasePopup {
    // TODO(minigames): its buttons.
};

}  // namespace vx
