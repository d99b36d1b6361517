/*
 * Drives one skill button through its locked, charging and ready looks and passes a press on to
 * the battle. The attack panel's setup picks a state through SetSkillBG or SetUsing, and the
 * setters keep the unlocked and used flags, the button and the visible look in step. The charge
 * comes from the creature whose turn it is, so the states depend on the turn manager as well as on
 * this component. A press either offers the ad popup, while charging, or takes the player's action
 * and starts the skill; InitSkillPointTxt animates newly earned points and can turn the button
 * ready.
 */
#include "battle/ui/MonsterSkillPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/PopUpItem.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/DatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {
namespace {

// Gives an empty Ref when there is no turn manager, so callers test the result before reading the
// creature.
Ref<MonsterController> Acting() {
    const auto turns = BattleNS::TurnBasedManager::Instance();
    return turns ? turns->curMonster : Ref<MonsterController>();
}

ZKR::BattleScreen& Screen() {
    return *ZKRGuiManager::Instance()->battleScreen;
}

}  // namespace

VX_REGISTER(MonsterSkillPanel);

// A cost of zero or less counts as fully charged, which also avoids dividing by zero. With a cost
// of 40, 30 points give 0.75 and 50 points give exactly 1.
float MonsterSkillPanel::Ratio(float points, float cost) {
    if (cost <= 0) return 1;
    return std::clamp(points / cost, 0.0f, 1.0f);
}

void MonsterSkillPanel::Describe(Fields& f) {
    f.Require("icon", icon);
    f.Require("lockObj", lockObj);
    f.Require("unlockObj", unlockObj);
    f.Require("usedObj", usedObj);
    f.Require("banObj", banObj);
    f.Require("btn", btn);
    f.Require("skillProgress", skillProgress);
    f.Add("adsPopup", adsPopup);
    f.Require("skillPointTxt", skillPointTxt);
    f.Add("isSkill1", isSkill1);
    f.Add("activeBackground", activeBackground);
    f.Add("inActiveBackground", inActiveBackground);
    f.Operation("OnClick_Btn", this, &MonsterSkillPanel::OnClick_Btn);
    f.Operation("OnSkillPointShowFinished", this, &MonsterSkillPanel::OnSkillPointShowFinished);
}

// The id is kept even when no asset is found for it; the icon then keeps its earlier sprite.
void MonsterSkillPanel::SetIcon(int id, int monsterID) {
    skillID = id;
    if (const SkillDataSO* skill = DatasSO::Instance()->GetSkillAsset(id)) {
        icon->SetSprite(skill->GetSkillIcon(monsterID));
    }
}

// Compares by identity and switches off the looks that don't match, so a state change never has to
// know which look came before.
void MonsterSkillPanel::ShowLook(const Ref<Object>& look) {
    for (const Ref<Object>* each : {&lockObj, &unlockObj, &usedObj, &banObj})
        (*each)->SetActive(each->Get() == look.Get());
}

void MonsterSkillPanel::SetLockState() {
    unlocked = false;
    used = false;
    btn->SetInteractable(false);
    skillPointTxt->SetActive(false);
    ShowLook(lockObj);
}

void MonsterSkillPanel::SetUnlockState() {
    unlocked = true;
    used = false;
    btn->SetInteractable(true);
    skillProgress->SetFillAmount(1);
    ShowLook(unlockObj);
}

void MonsterSkillPanel::SetUsedState() {
    used = true;
    // The button stays pressable while charging, because OnClick_Btn answers that press with the
    // ad popup.
    btn->SetInteractable(true);
    skillPointTxt->SetActive(false);
    // The image covers what is missing: 30 of 40 points leave a cover of 0.25.
    skillProgress->SetFillAmount(1 - CurrentRatio());
    ShowLook(usedObj);
}

void MonsterSkillPanel::SetBanState(bool ban) {
    // A ban touches nothing but a ready button. Without this check, lifting a ban would show a
    // locked or charging skill as ready.
    if (!unlocked || used) return;
    btn->SetInteractable(!ban);
    ShowLook(ban ? banObj : unlockObj);
}

bool MonsterSkillPanel::CanUse() const {
    return unlocked && !used && !banObj->IsActive();
}

void MonsterSkillPanel::SetSkillBG(int monsterType, bool canUseSkill) {
    for (int element = 0; element < static_cast<int>(activeBackground.size()); ++element) {
        // An element outside the list matches no index and leaves all of these backgrounds hidden.
        activeBackground[element]->SetActive(canUseSkill && element == monsterType);
    }
    for (int element = 0; element < static_cast<int>(inActiveBackground.size()); ++element) {
        inActiveBackground[element]->SetActive(!canUseSkill && element == monsterType);
    }
    canUseSkill ? SetUnlockState() : SetLockState();
}

// Unlike SetSkillBG, a false here means charging, not locked, so the button keeps its ad offer.
void MonsterSkillPanel::SetUsing(bool canUseSkill) {
    canUseSkill ? SetUnlockState() : SetUsedState();
}

void MonsterSkillPanel::OnClick_Btn() {
    ZKR::InGamePanel& panel = *Screen().ingamePanel;
    if (usedObj->IsActive()) {
        const Ref<MonsterController> acting = Acting();
        // This path merely asks whether an action is awaited; it doesn't take the action, so
        // opening the popup leaves the turn open.
        if (!adsPopup || !acting || !panel.IsAwaitingAction()) return;
        adsPopup->InitData(isSkill1, isSkill1 ? acting->skillID_1 : acting->skillID_2, acting->id);
        adsPopup->SetActive(true);
        return;
    }
    // Taking the action comes before any battle state changes, so a refused press has no effect.
    if (!panel.TakeAction()) return;
    const auto manager = ZKR::GamePlayManager::Instance();
    manager->isUseSkill = true;
    panel.DisableAllAtkBtn();
    manager->battleController->bonusDamage = SKILL_BONUS;
    manager->UseSkill(isSkill1, false);
}

// The argument feeds the label alone. The fill reads the creature's current points, so the earned
// ones must be added to it before this call to show in the bar.
void MonsterSkillPanel::InitSkillPointTxt(float point) {
    skillPointTxt->SetText("+" + ToText(point));
    skillPointTxt->SetActive(true);
    btn->SetInteractable(false);
    const float amount = CurrentRatio();
    Tweens::Kill(*skillProgress);
    Tweens::Fill(*skillProgress, 1 - amount, FILL_SECONDS).OnComplete(Guard([this, amount] {
        // The exact comparison works because Ratio clamps a full charge to 1. Below that, the look
        // stays as it was.
        if (amount != 1) return;
        // The button turns ready but stays off: the strike that earned the points has used this turn, and the next
        // player action sets every button afresh.
        unlocked = true;
        used = false;
        skillProgress->SetFillAmount(1);
        ShowLook(unlockObj);
        ZKR::InGamePanel& panel = *Screen().ingamePanel;
        isSkill1 ? panel.SpawnSkill1PointVfx() : panel.SpawnSkill2PointVfx();
    }));
    Screen().HideAttackPanelLater(FILL_SECONDS + HIDE_DELAY, HIDE_PANEL_DELAY);
}

void MonsterSkillPanel::OnSkillPointShowFinished() {
    skillPointTxt->SetActive(false);
}

// With no acting creature the charge is 0, which shows as a full cover.
float MonsterSkillPanel::CurrentRatio() const {
    const Ref<MonsterController> acting = Acting();
    if (!acting) return 0;
    return Ratio(acting->cSkillPow, isSkill1 ? acting->skill1Pow : acting->skill2Pow);
}

}  // namespace vx
