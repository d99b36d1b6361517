#pragma once

#include "core/data/BagAssetType.h"
#include "ui/BasePopup.h"
#include "ui/rewards/RewardLook.h"

namespace vx {

class Image;
class Label;

/// Shows what a claimed site held.
class DigRewardPopup : public BasePopup {
public:
    Ref<Image> rewardImage;
    Ref<Label> rewardText;

    void Describe(Fields& f) override;

    /// The icon and name of an item, a piece of equipment or a currency.
    static RewardLook LookOf(int rewardID, BagAssetType bagAssetType);

    void Init(int rewardID, int ammount, int bagAssetType);
    void OnButtonClick_Claim();
};

}  // namespace vx
