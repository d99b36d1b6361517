#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;

/// One reward row of a result panel: an item, or a currency by its pseudo id.
class EndgameRewardPanel : public Component {
public:
    static constexpr int COIN = -1;
    static constexpr int FOOD = -2;
    static constexpr int DIAMOND = -3;
    static constexpr int FIRST_BALL = 70;
    static constexpr int LAST_BALL = 72;
    static constexpr std::string_view PLACEMENT = "End_battle";

    Ref<Image> itemIcon;
    Ref<Object> adsIcon;
    Ref<Label> countTxt;
    Ref<Label> claimedTxt;
    Ref<Label> getNowTxt;
    Ref<Button> btn;
    int itemID = 0;
    int count = 0;
    bool claimed = false;

    void Describe(Fields& f) override;

    /// A row that is `claimed` is granted at once.
    void Init(int itemID, int count, bool claimed);
    void Refresh();
    void ClaimReward();
    void OnClick_Btn();
    void OnClick_GetGiftBox();
};

}  // namespace vx
