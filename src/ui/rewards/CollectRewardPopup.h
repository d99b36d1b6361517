#pragma once

#include <vector>

#include "core/data/BagAssetType.h"
#include "engine/scene/Component.h"

namespace vx {

/// Lists what the player has received, or lost.
class CollectRewardPopup : public Component {
public:
    struct Item {
        bool isMonster = false;
        /// The id of the item, equipment or species.
        int data0 = 0;
        /// The amount, the minutes of a timed piece or the creature's level.
        int data1 = 0;
        BagAssetType bagAssetType = BagAssetType::Item;
    };

    void Show(const std::vector<Item>& datas);
};

}  // namespace vx
