/*
 * Shows one racer with its element and reports taps on it through a callback given at Init. The
 * owner drives the look: SetSelected changes alpha and scale, SetCountdown shows or hides the
 * cool-down, and that same flag decides whether a tap is let through.
 */
#include "minigames/race/MonsterRaceSwitchButton.h"

#include "base/Format.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/race/BaseMonsterRaceController.h"
#include "minigames/race/ElementalSO.h"
#include "minigames/race/MonsterRaceAssetSO.h"

namespace vx {

VX_REGISTER(MonsterRaceSwitchButton);

void MonsterRaceSwitchButton::Describe(Fields& f) {
    f.Require("imageMonsterIcon", imageMonsterIcon);
    f.Require("imageElementalIcon", imageElementalIcon);
    f.Require("textCountdown", textCountdown);
    f.Require("imageCountdown", imageCountdown);
    f.Require("canvasGroup", canvasGroup);
    f.Operation("OnButtonClick_SwitchMonster", this, &MonsterRaceSwitchButton::OnButtonClick_SwitchMonster);
}

void MonsterRaceSwitchButton::Init(int index, const MonsterRaceMonsterAssetSO& monsterRaceDataSO,
                                   std::function<void(int)> action) {
    _isCountdown = false;
    imageMonsterIcon->SetSprite(monsterRaceDataSO.monsterRaceSrpite);
    imageElementalIcon->SetSprite(monsterRaceDataSO.MonsterRacePrefab->elementalSO->elementalSprite);
    _index = index;
    _actionOnCompleteSwitch = std::move(action);
    // Both states are reset through their setters, so a button used again shows nothing of an
    // earlier race.
    SetCountdown(false);
    SetSelected(false);
}

void MonsterRaceSwitchButton::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    canvasGroup->SetAlpha(isSelected ? SELECTED_ALPHA : 1);
    GetObject().SetLocalScale(isSelected ? SELECTED_SCALE : 1);
}

void MonsterRaceSwitchButton::SetCountdown(bool isCountdown, float time, float fillAmount) {
    _isCountdown = isCountdown;
    imageCountdown->SetActive(isCountdown);
    textCountdown->SetActive(isCountdown);
    // Text and fill keep their old values while hidden; the next call with the flag set writes
    // both. A time of 2.34 shows as 2.3.
    if (!isCountdown) return;
    imageCountdown->SetFillAmount(fillAmount);
    textCountdown->SetText(Format("{0:F1}", time));
}

void MonsterRaceSwitchButton::OnButtonClick_SwitchMonster() {
    // Selection is not tested here, so a tap on the selected racer reaches the callback too.
    if (_isCountdown || !_actionOnCompleteSwitch) return;
    _actionOnCompleteSwitch(_index);
}

}  // namespace vx
