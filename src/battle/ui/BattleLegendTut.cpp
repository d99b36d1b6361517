/*
 * Runs the strike and skill steps of a battle tutorial. A Show method puts the prompt up; the
 * matching click handler plays a sound, records the press in a flag and takes the prompt down. No
 * method here clears those flags.
 */
#include "battle/ui/BattleLegendTut.h"

#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "quest/dialogue/BarkUI.h"
#include "ui/home/TutBase.h"

namespace vx {
namespace {

void PlayAttackClick() {
    AudioManager::Instance()->PlaySoundSFX(AudioManager::Clips().attackClickAudioClipAsset);
}

}  // namespace

VX_REGISTER(BattleLegendTut);

void BattleLegendTut::Describe(Fields& f) {
    f.Require("tutBase", tutBase);
    f.Require("strikeBtn", strikeBtn);
    f.Require("skill1Btn", skill1Btn);
    f.Require("battleLegendTutUI", battleLegendTutUI);
    f.Add("barkUI", barkUI);
    f.Require("VSPanel", VSPanel);
    f.Operation("OnClick_Strike", this, &BattleLegendTut::OnClick_Strike);
    f.Operation("OnClick_skill_1", this, &BattleLegendTut::OnClick_skill_1);
}

void BattleLegendTut::ShowTutStrike() {
    battleLegendTutUI->SetActive(true);
}

void BattleLegendTut::OnClick_Strike() {
    PlayAttackClick();
    // The first press sets isStrikeClicked, the second isStrikeClicked_2; later presses change
    // neither.
    if (isStrikeClicked) {
        isStrikeClicked_2 = true;
    } else {
        isStrikeClicked = true;
    }
    // Hides the hint only while it targets this button, so one shown for skill1Btn stays up.
    if (tutBase->targetButton.Get() == strikeBtn.Get()) tutBase->Hide();
    battleLegendTutUI->SetActive(false);
}

void BattleLegendTut::ShowTutSkill() {
    battleLegendTutUI->SetActive(true);
    skill1Btn->SetInteractable(true);
    tutBase->Show(*skill1Btn);
}

void BattleLegendTut::OnClick_skill_1() {
    PlayAttackClick();
    isSkill1Clicked = true;
    if (tutBase->targetButton.Get() == skill1Btn.Get()) tutBase->Hide();
    // Turns itself off, where a strike turns off only battleLegendTutUI.
    SetActive(false);
}

void BattleLegendTut::ShowVSPanel() {
    VSPanel->SetActive(true);
}

void BattleLegendTut::HideVSPanel() {
    VSPanel->SetActive(false);
}

}  // namespace vx
