/*
 * Opens the login calendar from the saved daily record and leads back to the home screen.
 */
#include "progression/daily/DailyScreen.h"

#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "progression/daily/DailyRewardTab.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(DailyScreen);

void DailyScreen::Describe(Fields& f) {
    f.Require("dailyRewardPanel", dailyRewardPanel);
    f.Operation("OnClick_Back", this, &DailyScreen::OnClick_Back);
}

void DailyScreen::OnEnable() {
    // The tab also fills itself from this record when enabled. Running Init twice is harmless,
    // since the cards are derived from the record and a repeated reset changes nothing more.
    dailyRewardPanel->Init(DailyData().dailyRewardDataRuntime);
}

void DailyScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
    AudioManager::Instance()->PlaySoundBtnClose();
}

}  // namespace vx
