/*
 * Fills a popup with one tab for each milestone and shows the number of rolls made. Init spawns
 * the tabs, Show refreshes the count, and closing through the claim button first lets the game
 * handler check its notice again. Claiming itself is done by the tabs.
 */
#include "minigames/diceboard/MonopolyAchievementPopup.h"

#include "core/save/SavedData.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "minigames/diceboard/MonopolyAchievementTab.h"
#include "minigames/diceboard/MonopolyGameHandler.h"

namespace vx {

VX_REGISTER(MonopolyAchievementPopup);

void MonopolyAchievementPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("rollCountLocalizeData", rollCountLocalizeData);
    f.Require("currentRollCountTxt", currentRollCountTxt);
    f.Require("monopolyAchievementTab", monopolyAchievementTab);
    f.Require("content", content);
    f.Operation("OnClick_ClaimReward", this, &MonopolyAchievementPopup::OnClick_ClaimReward);
}

// Adds to the tabs already there and clears none, so a second call would list the milestones
// twice.
void MonopolyAchievementPopup::Init(const std::vector<MonopolyAchievementData>& monopolyAchievementDatas) {
    for (const MonopolyAchievementData& milestone : monopolyAchievementDatas) {
        MonopolyAchievementTab& tab = Pool::Spawn(monopolyAchievementTab, content.Get());
        monopolyAchievementTabs.emplace_back(&tab);
        tab.InitializeAchievement(milestone.Turn, milestone.Item, milestone.Value);
    }
}

void MonopolyAchievementPopup::Show(Action onPreShow, Action onAfterShow) {
    currentRollCountTxt->SetFont(FontHandler::GetFontAsset(true));
    // Read from the save at each opening, as the total may have grown since the last one.
    currentRollCountTxt->SetText(
        fmt::format("{} {}", rollCountLocalizeData->GetText(), UserData().xmasEventData.totalRoundCount));
    BasePopup::Show(std::move(onPreShow), std::move(onAfterShow));
}

void MonopolyAchievementPopup::OnClick_ClaimReward() {
    // Without a running game there is no notice to update, and the popup just closes.
    if (const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance()) game->CheckNotify();
    Close();
}

}  // namespace vx
