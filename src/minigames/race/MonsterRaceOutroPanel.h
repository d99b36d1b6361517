/*
 * Declares the outro panel, the scene references it fills and the state carried from Init to its
 * buttons. Init stores the result, OnPreShow derives the prize, and the button handlers pay or
 * leave on that basis.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "minigames/race/MonsterRaceRewards.h"
#include "ui/BasePanel.h"

namespace vx {

class Button;
class CanvasGroup;
class Image;
class Label;
class LocalizationData;
class ParticleSystem;
class Sprite;

/// One star of the outro.
struct StarPoint {
    Ref<ParticleSystem> particleStarBurst;
    Ref<Image> imageStar;

    void Describe(Fields& f);
};

/// The end of a race: the ribbon, a star for each place above fourth, the prize, and the ways on.
class MonsterRaceOutroPanel : public BasePanel {
public:
    static constexpr int TRIPLE = 3;

    Ref<Image> imageFlash;
    StarPoint starPoint1;
    StarPoint starPoint2;
    StarPoint starPoint3;
    Ref<CanvasGroup> groupHeader;
    Ref<CanvasGroup> groupStars;
    Ref<CanvasGroup> groupReward;
    Ref<Button> buttonRetry;
    Ref<Button> buttonHome;
    Ref<Button> buttonX3Prize;
    Ref<Button> buttonCountinue;
    Ref<Object> unlockPanel;
    Ref<Object> winRigbon;
    Ref<Object> loseRigbon;
    Ref<Image> imageUnlockPetBG;
    Ref<Image> imageUnlockPetFG;
    Ref<Label> textUnlockProgress;
    Ref<Object> moneyReward;
    Ref<Object> diamondReward;
    Ref<Object> foodReward;
    Ref<Label> textDiamond;
    Ref<Label> textGold;
    Ref<Label> textFood;
    Asset<LocalizationData> localizex3Reward;
    Ref<Label> textx3Reward;

    void Describe(Fields& f) override;

    void Init(bool isWin, bool hasUnlock, const Asset<Sprite>& unlockSprite, float from, float to);
    // Still the value of the last showing until OnPreShow runs; 0 after a loss.
    int Prize() const { return _prizeRecive; }
    RaceRewardCurrency Currency() const;

    void OnButtonClick_X3Reward();
    void OnButtonClick_Continue();
    void OnButtonClick_Retry();
    void OnClickBtn_Home();

protected:
    void OnCreate() override;
    void OnPreShow() override;

private:
    void Pay(int times) const;
    void Finish();

    Reward _currentReward;
    // The untripled prize; the factor is applied in Pay and not stored here.
    int _prizeRecive = 0;
    bool _isWin = false;
    float _to = 0;
    // Tracks won as Init read it from the save, a race just won included; the currency and the
    // reward row both follow from this number.
    int _level = 0;
};

}  // namespace vx
