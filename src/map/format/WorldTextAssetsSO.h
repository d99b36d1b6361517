#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

/// The layout files of all maps.
class WorldTextAssetsSO : public DataAsset {
    // TODO(map): its fields.
};

}  // namespace vx
