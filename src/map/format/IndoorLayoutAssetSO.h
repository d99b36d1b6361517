#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

/// The pieces that rooms are built from.
class IndoorLayoutAssetSO : public DataAsset {
    // TODO(map): its fields.
};

}  // namespace vx
