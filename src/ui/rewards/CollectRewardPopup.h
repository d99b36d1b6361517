#pragma once

#include <vector>

#include "core/data/BagAssetType.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class CanvasGroup;
class CollectRewardItem;

/// Lists what the player has received, or lost. It only displays: it grants nothing and does not stop the world.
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

    /// Runs once, when the player continues.
    Action callback;
    Ref<CanvasGroup> groupReward;
    /// The rows. Copies of the first are added when more are needed.
    std::vector<Ref<CollectRewardItem>> items;

    void Describe(Fields& f) override;

    void Show(const std::vector<Item>& datas);
    void Close();
    void OnClick_Coutinue();

private:
    void Fade(float from, float to, Action onEnd);
};

}  // namespace vx
