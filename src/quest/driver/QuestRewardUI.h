#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "quest/driver/QuestItemDataAssetSO.h"

namespace vx {

class Image;
class Label;
class Sprite;

/// One reward of the quest info popup.
class QuestRewardUI : public Component {
public:
    /// By kind: 0 food, 1 coin, 2 diamond, 3 equipment, 5 item; 4 serves a creature.
    std::vector<Asset<Sprite>> spritesBG;
    Ref<Image> backgroundImg;
    Ref<Image> itemImg;
    Ref<Label> nameTxt;
    Ref<Label> ammountOrExpiredTxt;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(const QuestItemRewardDataConfig& questItemReward);

private:
    QuestItemRewardDataConfig _questItemReward;
};

}  // namespace vx
