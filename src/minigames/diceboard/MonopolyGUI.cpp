/*
 * Switches the dice board between its main screen and its popups. A landing reward hides the main
 * screen and hands its callback to the reward popup; ShowMainScreen is the way back and settles a
 * reward still open. On the automatic path a timer does the claiming, then sets the stop and
 * milestone buttons to suit the game handler's current mode.
 */
#include "minigames/diceboard/MonopolyGUI.h"

#include <algorithm>

#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"
#include "minigames/diceboard/MonopolyAchievementPopup.h"
#include "minigames/diceboard/MonopolyGameHandler.h"
#include "minigames/diceboard/MonopolyMainScreen.h"
#include "minigames/diceboard/MonopolyRewardPopup.h"
#include "shop/offers/UserOfferPopup.h"

namespace vx {

namespace {

constexpr float MATCH_PER_ASPECT = 0.25f;
constexpr float MOST_MATCH = 0.5f;

}  // namespace

VX_REGISTER(MonopolyGUI);

void MonopolyGUI::Describe(Fields& f) {
    f.Require("mainScreen", mainScreen);
    f.Require("rewardPopup", rewardPopup);
    f.Require("achievementPopup", achievementPopup);
    f.Require("xMasOffer", xMasOffer);
    f.Operation("OnClick_OpenXmasOffer", this, &MonopolyGUI::OnClick_OpenXmasOffer);
}

void MonopolyGUI::OnCreatedSingleton() {
    ShowMainScreen();
    if (Canvas* canvas = GetObject().Get<Canvas>()) {
        const Vec2i size = Screen::Size();
        // Taller screens get a higher match up to the cap: 1080 by 1920 gives 1920 / 1080 * 0.25,
        // about 0.44, while a height of twice the width or more gives 0.5.
        canvas->SetMatch(
            std::min(static_cast<float>(size.y) / static_cast<float>(size.x) * MATCH_PER_ASPECT, MOST_MATCH));
    }
}

void MonopolyGUI::ShowMainScreen() {
    // Must come before the popup is hidden below, since only an active popup is settled here. A
    // reward already claimed pays nothing more.
    if (rewardPopup->IsActive()) rewardPopup->PayIfUnclaimed();
    mainScreen->SetActive(true);
    rewardPopup->SetActive(false);
    achievementPopup->SetActive(false);
}

void MonopolyGUI::ShowRewardPopup(int id, int quantity, Action callback) {
    mainScreen->SetActive(false);
    rewardPopup->Init(id, quantity, std::move(callback));
    rewardPopup->Show();
}

void MonopolyGUI::ShowAutoRewardPopup(int id, int quantity, Action callback) {
    ShowRewardPopup(id, quantity, std::move(callback));
    Timer::Schedule(this, AUTO_REWARD_SECONDS, [this] {
        if (rewardPopup->IsActive() && !rewardPopup->IsClaimed()) rewardPopup->OnClick_ClaimReward();
        ShowMainScreen();
        // Read when the timer fires, so a stop pressed while the popup was up counts. The buttons
        // are set after ShowMainScreen because the main screen's OnEnable resets both.
        const bool isAuto = MonopolyGameHandler::Instance()->isAuto;
        mainScreen->achivementBtn->SetActive(!isAuto);
        mainScreen->stopAutoRollBtn->SetActive(isAuto);
    });
}

void MonopolyGUI::LoadAndShowAchievementPopup(const std::vector<MonopolyAchievementData>* monopolyAchievementDatas,
                                              bool show) {
    // Null keeps the milestones loaded earlier: the handler passes the list without showing it at
    // load, and null when the button is pressed.
    if (monopolyAchievementDatas) achievementPopup->Init(*monopolyAchievementDatas);
    if (show) achievementPopup->Show();
}

void MonopolyGUI::OnClick_OpenXmasOffer() {
    AudioManager::Instance()->PlaySoundBtnClick();
    xMasOffer->Init(false);
}

}  // namespace vx
