#pragma once

#include "engine/scene/Component.h"

namespace vx {

class BarkUI;
class Button;
class TutBase;

/// The overlay of the story's scripted legend battle: it asks for two strikes and then a skill, and the cutscene waits
/// for each press.
class BattleLegendTut : public Component {
public:
    bool isStrikeClicked = false;
    bool isStrikeClicked_2 = false;
    bool isSkill1Clicked = false;
    Ref<TutBase> tutBase;
    Ref<Button> strikeBtn;
    Ref<Button> skill1Btn;
    Ref<Object> battleLegendTutUI;
    Ref<BarkUI> barkUI;
    Ref<Object> VSPanel;
    /// The factor of the tutorial bar's last lit segment.
    float bonusDamage = 1;

    void Describe(Fields& f) override;

    void ShowTutStrike();
    void OnClick_Strike();
    void ShowTutSkill();
    void OnClick_skill_1();
    void ShowVSPanel();
    void HideVSPanel();
};

}  // namespace vx
