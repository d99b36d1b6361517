#pragma once

#include "core/data/BagAssetType.h"
#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;

/// One row of the reward popup.
class CollectRewardItem : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> amountText;

    void Describe(Fields& f) override;

    /// The values are those of a CollectRewardPopup::Item.
    void Show(bool isMonster, int data0, int data1, BagAssetType bagAssetType);
    void Hide() { SetActive(false); }
};

}  // namespace vx
