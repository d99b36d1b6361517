#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/data/MonsterDataConfig.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vx {

class Button;
class Image;
class Label;
class ParticleSystem;
class SkillButtonUI;
class SkillPopup;
class SpriteSet;
class TextureView;
class UpgradeScreen;
struct UpgradeOffer;
struct UserMonsterDataRuntime;

/// One owned creature over its live preview: name, level, stats, skills and passive, and the ways to raise it. A
/// level is paid in one tap, or by an ad when the player cannot pay; at a gate the creature evolves for coins or
/// diamonds. Every refusal is silent and spends nothing.
class UpgradeMonsterPanel : public Component {
public:
    static constexpr int SKILL_COUNT = 2;
    static constexpr int LEGEND_BADGE = 3;

    Ref<TextureView> rawImage;
    Ref<UpgradeScreen> upgradeScreen;
    Ref<Label> atkTxt;
    Ref<Label> healthText;
    Ref<Label> speedText;
    Ref<Label> critText;
    Ref<Label> atkAddTxt;
    Ref<Label> healthAddText;
    Ref<Label> speedAddText;
    Ref<Label> critAddText;
    Ref<Object> resourcesPanel;
    Ref<Button> feedx10Btn;
    Ref<Button> levelUpBtn;
    Ref<Button> evoBtn;
    Asset<SpriteSet> foodTmp;
    Asset<SpriteSet> coinTmp;
    Asset<SpriteSet> gemTmp;
    Ref<Label> feedx10Txt;
    Ref<Label> feedx10EffectTxt;
    Ref<Object> feedEffect;
    Ref<ParticleSystem> levelUpEffect;
    Ref<Label> nameTxt;
    Ref<Label> levelTxt;
    /// The frame badges of stage 0, 1 and 2, and of a rare species.
    std::vector<Ref<Image>> levelIcons;
    Ref<Object> statAnimator;
    Ref<Label> adsTimeRemainTxt;
    Ref<Image> passiveMainIcon;
    Ref<Image> passiveSubIcon;
    Ref<Label> passiveName;
    Ref<Label> passiveDes;
    std::vector<Ref<SkillButtonUI>> skillButtonUI;
    std::vector<Ref<Image>> lockSkillImg;
    Ref<SkillPopup> skillPopup;
    int skillID1 = 0;
    int skillID2 = 0;
    /// The record inside the save itself.
    std::shared_ptr<UserMonsterDataRuntime> data;
    MonsterDataConfig rawData;
    std::vector<Ref<Object>> feeds;
    Ref<Button> followBtn;
    bool hasAdsBtn = false;

    void Describe(Fields& f) override;
    void Validate() const override;

    void Init(std::shared_ptr<UserMonsterDataRuntime> monster);
    void OnClick_Feedx10();
    void OnClick_LevelUp();
    void OnClick_Evolute();
    void OnClick_Follow();
    /// The amount is that of the balance change that asked for it, and is not read.
    void UpdateButtons(int val = 0);
    void ShowAdsBtnFunc();
    void UpdateAdsTimeRemain(int time);
    void ShowTutUpgrade(Action otherAction);
    void ShowTutEvo();
    void AddFeed(Object& feed);
    void RemoveFeed(Object& feed);
    void PushEventUpgrade() const;
    /// Plays the evolution's reveal for the shown creature, without evolving it or paying.
    void TestEvolve();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ApplyOffer(const UpgradeOffer& offer);
    void UpdateProgress();
    void UpdateStats(bool canUpLevel);
    void StatAddedEffect();
    void UpdateSkills();
    void UpdatePassiveSkill();
    void UpdateFollow();
    void ResetFeedPool();
    /// The show of a level-up, after the record has changed and before anything is paid.
    void CelebrateLevelUp();
    void TryShowFoodOffer();
    void KillStatTweens();
    int Stage() const;

    std::array<Tween, 4> _statFx;
    std::array<Tween, 4> _addFx;
};

}  // namespace vx
