#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

/// A fishing spot.
class FishingAreaController : public SpecialArea {
public:
    /// Keys the spot's saved state.
    int id = 0;
    // TODO(minigames): the fishing direction and data, the fishing button, and the spot's template.
};

}  // namespace vx
