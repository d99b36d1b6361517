#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

/// What digging costs and yields.
class DiggingDataSO : public DataAsset {
    // TODO(minigames): its fields.
};

}  // namespace vx
