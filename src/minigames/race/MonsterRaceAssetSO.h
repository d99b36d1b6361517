#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

/// The racers and track modules.
class MonsterRaceAssetSO : public DataAsset {
    // TODO(minigames): its fields.
};

}  // namespace vx
