/*
 * Controls which parts of the top bar show and whether its "+" buttons respond. GuiManager picks
 * the parts through SetTopButton, while each enabling rereads the shop's unlock flag. An unlock
 * that happens while the bar is up therefore needs a call to SetButtons.
 */
#include "ui/home/TopPanel.h"

#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "ui/home/CurrencyPanel.h"
#include "ui/panels/SettingPopup.h"

namespace vx {

VX_REGISTER(TopPanel);

void TopPanel::Describe(Fields& f) {
    f.Require("addBtns", addBtns);
    f.Require("btnSettings", btnSettings);
    f.Require("currencyPanel", currencyPanel);
    f.Require("settingPopup", settingPopup);
    f.Operation("OnClick_SettingBtn", this, &TopPanel::OnClick_SettingBtn);
}

void TopPanel::SetTopButton(bool activeSettingBtn, bool activeCurrencyPanel) {
    btnSettings->SetActive(activeSettingBtn);
    currencyPanel->SetActive(activeCurrencyPanel);
}

void TopPanel::SetButtons() {
    // Locked buttons stay in place and only stop responding.
    for (const Ref<Button>& button : addBtns) button->SetInteractable(OtherData().showShopIAPBtn);
}

void TopPanel::OnClick_SettingBtn() {
    AudioManager::Instance()->PlaySoundBtnClick();
    settingPopup->Show();
}

}  // namespace vx
