/*
 * Fills the popup for one skill and, when a rewarded ad pays out, spends the player's action on
 * that skill with a damage bonus. InitData has to run before the buttons are used, because it
 * records the turn and the skill slot that the ad callback relies on. The callback closes the
 * popup, claims the action for the recorded turn from the in-game panel, and touches battle state
 * only if that claim succeeds. The ticket button just opens a nested object inside the popup.
 */
#include "battle/ui/PopUpItem.h"

#include "base/Format.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/DamageBonusPanel.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/MonsterSkillPanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/services/FontHandler.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/ads/AdsController.h"

namespace vx {
namespace {

// The panel is looked up on each call instead of being kept, so an ad callback works on the panel
// that exists when it runs. The manager, its battle screen and the panel must all exist by then.
ZKR::InGamePanel& Panel() {
    return *ZKRGuiManager::Instance()->battleScreen->ingamePanel;
}

}  // namespace

VX_REGISTER(PopUpItem);

void PopUpItem::Describe(Fields& f) {
    f.Require("skillIcon", skillIcon);
    f.Require("title", title);
    f.Require("skillDes", skillDes);
    f.Require("ticketAmountTxt", ticketAmountTxt);
    f.Require("ticketPopup", ticketPopup);
    f.Operation("OnClick_WatchAds", this, &PopUpItem::OnClick_WatchAds);
    f.Operation("OnClick_UseTicket", this, &PopUpItem::OnClick_UseTicket);
    f.Operation("OnClick_ClosePopUp", this, &PopUpItem::OnClick_ClosePopUp);
}

void PopUpItem::InitData(bool isSkill1, int skillID, int monsterID) {
    this->isSkill1 = isSkill1;
    _turn = Panel().ActionTurn();
    title->SetFont(FontHandler::GetFontAsset(true));
    ticketAmountTxt->SetFont(FontHandler::GetFontAsset(true));
    skillDes->SetFont(FontHandler::GetFontAsset(false));
    ticketPopup->SetActive(false);
    // An id without a skill asset leaves the icon as it was, while the description is still looked
    // up from the id: 12 gives the key Active_Des_12.
    if (const SkillDataSO* skill = DatasSO::Instance()->GetSkillAsset(skillID)) {
        skillIcon->SetSprite(skill->GetSkillIcon(monsterID));
    }
    skillDes->SetText(DataConfigManager::Instance()->GetDialogText(Format("Active_Des_{0}", skillID)));
}

void PopUpItem::OnClick_WatchAds() {
    // Copied by value, so a later InitData cannot change which turn this reward belongs to while
    // the ad runs.
    const int turn = _turn;
    AdsController::Instance()->ShowReward(Guard([this, turn] {
                                              SetActive(false);
                                              ZKR::InGamePanel& panel = Panel();
                                              // The claim comes before any change to the battle,
                                              // so a refused one leaves the skill flag, the attack
                                              // buttons and the bonus untouched.
                                              if (!panel.TakeAction(turn)) return;
                                              panel.damageBonusPanel->OnPauseAndHide();
                                              const auto manager = ZKR::GamePlayManager::Instance();
                                              manager->isUseSkill = true;
                                              panel.DisableAllAtkBtn();
                                              // The bonus and the flag are set before UseSkill, so
                                              // they are in place when the skill starts.
                                              manager->battleController->bonusDamage = MonsterSkillPanel::SKILL_BONUS;
                                              manager->UseSkill(isSkill1, true);
                                          }),
                                          "Skill_btn");
}

void PopUpItem::OnClick_UseTicket() {
    ticketPopup->SetActive(true);
}

void PopUpItem::OnClick_ClosePopUp() {
    SetActive(false);
}

}  // namespace vx
