#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;

/// A milestone of the rolls: its reward, the rolls that it needs, and whether it can be or has been claimed.
class MonopolyAchievementTab : public Component {
public:
    Ref<Image> iconImg;
    Ref<Label> quantityTxt;
    Ref<Label> rollCountTxt;
    Ref<Button> claimBtn;
    /// Shown once claimed.
    std::vector<Ref<Image>> claimedImgs;
    Ref<Object> claimedDot;
    Ref<Object> notClaimedDot;
    Ref<Object> check;
    /// Marks a milestone that the rolls have reached.
    Ref<Object> currentLine;
    int turn = 0;
    int item = 0;
    int value = 0;
    /// Claimed.
    bool completed = false;

    void Describe(Fields& f) override;

    void InitializeAchievement(int turn, int item, int value);
    void CheckCanClaim();
    void CloseTab();
    void OnClick_ClaimReward();

private:
    void OnEnable() override { CheckCanClaim(); }
    void OnDisable() override { CheckCanClaim(); }
};

}  // namespace vx
