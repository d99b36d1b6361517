#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

/// The outdoor tiles, decor, sky and water.
class MapLayoutAssetSO : public DataAsset {
    // TODO(map): its fields.
};

}  // namespace vx
