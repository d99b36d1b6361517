#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

/// The main quests.
class QuestDataAssetSO : public DataAsset {
    // TODO(quest): its fields.
};

}  // namespace vx
