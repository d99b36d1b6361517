#pragma once

#include "ui/BasePopup.h"

namespace vx {

class Label;

/// Shows what a ball or a chest on the map held, and offers a second one for an ad.
class RewardPopup : public BasePopup {
public:
    /// The item ids of the three balls and the three boxes start here.
    static constexpr int FIRST_BALL = 70;
    static constexpr int FIRST_BOX = 134;

    int id = 0;
    Ref<Image> iconImg;
    Ref<Label> descriptionTxt;
    Ref<Object> numberGiftTxt;
    Ref<Object> adsImg;

    void Describe(Fields& f) override;
    void Init(int itemId);
    void OnClick_Close();
    void OnClick_ClaimReward();

private:
    static constexpr int KIND_COUNT = 3;

    bool IsBall() const { return id >= FIRST_BALL && id < FIRST_BALL + KIND_COUNT; }
    bool IsBox() const { return id >= FIRST_BOX && id < FIRST_BOX + KIND_COUNT; }
    /// Closes, and lists the balls or offers the boxes.
    void Hand(int count);
};

}  // namespace vx
