/*
 * Binds the achievement panel and handles the way back, which shows the home screen and plays the
 * closing sound; the panel looks after its own list.
 */
#include "progression/achievements/AchievementScreen.h"

#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "progression/achievements/AchievementTab.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(AchievementScreen);

void AchievementScreen::Describe(Fields& f) {
    f.Require("achievementPanel", achievementPanel);
    f.Operation("OnClick_Back", this, &AchievementScreen::OnClick_Back);
}

void AchievementScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
    AudioManager::Instance()->PlaySoundBtnClose();
}

}  // namespace vx
