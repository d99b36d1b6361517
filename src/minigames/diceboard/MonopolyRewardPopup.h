#pragma once

#include "ui/BasePopup.h"

namespace vx {

class Image;
class Label;

/// The reward of the block landed on, paid when the player claims it.
class MonopolyRewardPopup : public BasePopup {
public:
    int id = 0;
    int quantity = 0;
    Ref<Image> iconImg;
    Ref<Label> quantityTxt;
    /// Runs once the popup has closed.
    Action onAfterClose;

    MonopolyRewardPopup() { _coversWorld = false; }

    void Describe(Fields& f) override;

    void Init(int id, int quantity, Action onAfterClose);
    void OnClick_ClaimReward();
    /// Pays the reward unless it has been paid; a reward is paid once whichever way the popup goes.
    void PayIfUnclaimed();
    bool IsClaimed() const { return _claimed; }

private:
    bool _claimed = false;
};

}  // namespace vx
