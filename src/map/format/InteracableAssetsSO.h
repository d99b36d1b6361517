#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

/// The templates of the objects that maps place.
class InteracableAssetsSO : public DataAsset {
    // TODO(map): its fields.
};

}  // namespace vx
