#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
class PopUpItem;

/// One of the two skill buttons of the attack panel. It is locked when the creature has no such skill, charging
/// while its points fall short, and ready to use; a strike's points fill it up.
class MonsterSkillPanel : public Component {
public:
    static constexpr float FILL_SECONDS = 1.25f;
    static constexpr float HIDE_DELAY = 1;
    static constexpr float HIDE_PANEL_DELAY = 0.2f;
    static constexpr float SKILL_BONUS = 1.5f;

    Ref<Image> icon;
    Ref<Object> lockObj;
    Ref<Object> unlockObj;
    Ref<Object> usedObj;
    Ref<Object> banObj;
    Ref<Button> btn;
    /// Covers the part of the cost still missing.
    Ref<Image> skillProgress;
    /// Offers the skill for an ad while it charges. A button without one does nothing then.
    Ref<PopUpItem> adsPopup;
    Ref<Label> skillPointTxt;
    bool isSkill1 = true;
    int skillID = 0;
    bool unlocked = false;
    bool used = false;
    /// By element.
    std::vector<Ref<Object>> activeBackground;
    std::vector<Ref<Object>> inActiveBackground;

    /// The points earned as a share of the cost, from 0 to 1.
    static float Ratio(float points, float cost);

    void Describe(Fields& f) override;

    void SetIcon(int id, int monsterID);
    void SetLockState();
    void SetUnlockState();
    void SetUsedState();
    void SetBanState(bool ban);
    bool CanUse() const;
    void SetSkillBG(int monsterType, bool canUseSkill);
    void SetUsing(bool canUseSkill);
    void OnClick_Btn();
    /// Shows the points a strike has just earned and fills the button towards its cost.
    void InitSkillPointTxt(float point);
    void OnSkillPointShowFinished();

private:
    void ShowLook(const Ref<Object>& look);
    float CurrentRatio() const;
};

}  // namespace vx
