#pragma once

#include "engine/scene/Component.h"

namespace vx {

class BasePopup;
class EndgameRewardPanel;
class Image;
class TextureView;

/// The result of a won trainer battle. Its rewards are paid as it shows; an ad can add twice as much again, and a
/// gift box that the trainer gives opens before the battle ends.
class TrainerWinPanel : public Component {
public:
    static constexpr int BALL = 70;
    static constexpr int COMMON_BOX = 0;
    static constexpr int RARE_BOX = 1;
    static constexpr int X3_EXTRA = 2;

    Ref<TextureView> rawImage;
    Ref<Object> rewardScreen;
    /// The panel's own view of a gift box.
    Ref<Object> giftBoxPanel;
    int foodCount = 0;
    int coinCount = 0;
    int diamondCount = 0;
    int ballCount = 0;
    Ref<EndgameRewardPanel> foodRwd;
    Ref<EndgameRewardPanel> coinRwd;
    Ref<EndgameRewardPanel> ballRwd;
    Ref<EndgameRewardPanel> diamondRwd;
    Ref<EndgameRewardPanel> giftBoxRwd;
    Ref<EndgameRewardPanel> giftBoxRareRwd;
    Ref<BasePopup> giftPopup;
    Ref<Image> badgeImg;

    void Describe(Fields& f) override;

    void OnClick_Continue();
    void OnClick_Claimx3();
    void OnClick_GetGiftBox();
    void OpenGiftBoxPanel();
    void BackToMainWinPanel();
    void OnClick_CloseGiftBox();
    void Init(bool isGetBadge, int id);

private:
    void OnEnable() override;
    /// Opens the trainer's gift box, or ends the battle.
    void Leave();

    /// The player has chosen how to leave; a second choice would pay or leave twice.
    bool _isLeaving = false;
};

}  // namespace vx
