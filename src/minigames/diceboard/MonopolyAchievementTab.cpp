/*
 * Shows one roll milestone and pays out its reward once. InitializeAchievement picks the picture
 * and text from the reward's number and looks up in the save whether it was claimed; CheckCanClaim
 * then sets the button and marks from the rolls made. A claim records the milestone, grants the
 * reward through MonopolyBoard and ends in CloseTab, the same look that an already claimed tab
 * gets.
 */
#include "minigames/diceboard/MonopolyAchievementTab.h"

#include <algorithm>

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/Util.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/diceboard/MonopolyBoard.h"
#include "minigames/diceboard/MonopolyGameHandler.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "ui/rewards/RewardLook.h"

namespace vx {

namespace {

constexpr float ICON_SIZE = 150;

/// The equipment of milestone rewards 109 to 114 and what the tab calls it.
struct Piece {
    int equipment;
    const char* name;
};
// Indexed by the reward's number less 109, so the order matters: reward 113 is entry 4, equipment
// 100, the "Snowmobile".
constexpr Piece PIECES[]{{0, "Fishing rod"},      {1, "Bicycle"},      {2, "Scooter"},
                         {10, "Snowday comfort"}, {100, "Snowmobile"}, {11, "Winter darling"}};

}  // namespace

VX_REGISTER(MonopolyAchievementTab);

void MonopolyAchievementTab::Describe(Fields& f) {
    f.Require("iconImg", iconImg);
    f.Require("quantityTxt", quantityTxt);
    f.Require("rollCountTxt", rollCountTxt);
    f.Require("claimBtn", claimBtn);
    f.Add("claimedImgs", claimedImgs);
    f.Require("claimedDot", claimedDot);
    f.Require("notClaimedDot", notClaimedDot);
    f.Require("check", check);
    f.Require("currentLine", currentLine);
    f.Operation("OnClick_ClaimReward", this, &MonopolyAchievementTab::OnClick_ClaimReward);
}

void MonopolyAchievementTab::InitializeAchievement(int turn_, int item_, int value_) {
    turn = turn_;
    item = item_;
    value = value_;
    const std::vector<int>& claimed = UserData().xmasEventData.achievementClaimed;
    // A claim is known by its roll count alone, so two milestones with the same `turn` would count
    // as claimed together.
    completed = std::ranges::find(claimed, turn) != claimed.end();
    const AssetsSO& assets = *AssetsSO::Instance();
    // Bag items of rewards 103 to 108 by position: 103 gives 134 and 106 gives 70. MonopolyBoard
    // grants by the same order, and the two must agree or the picture would differ from the
    // reward.
    static constexpr int ITEMS[]{134, 135, 136, 70, 71, 72};
    if (item >= 100 && item <= 108) {
        iconImg->SetSprite(item == 100   ? assets.GetFoodCurrencyAsset().icon
                           : item == 101 ? assets.GetCoinCurrencyAsset().icon
                           : item == 102 ? assets.GetDiamondCurrencyAsset().icon
                                         : RewardLook::OfItem(ITEMS[item - 103]).icon);
        quantityTxt->SetText(fmt::format("x{}", value));
    } else if (item >= 109 && item <= MonopolyBoard::LAST_MILESTONE_REWARD) {
        const Piece& piece = PIECES[item - 109];
        iconImg->SetSprite(RewardLook::OfEquipment(piece.equipment).icon);
        quantityTxt->SetText(piece.name);
    } else {
        // Numbers outside 100 to 114 are monsters, and `value` is then a level counted from 0: a
        // value of 4 reads "Lv.5".
        const RewardLook look = RewardLook::OfMonster(item, value);
        iconImg->SetSprite(look.icon);
        quantityTxt->SetText(fmt::format("{} - Lv.{}", look.name, value + 1));
    }
    Util::SetSize(*iconImg, ICON_SIZE);
    CheckCanClaim();
}

// Sets every mark anew from the save and the fields, so it can be called at any time. Enabling and
// disabling the tab call it too; until InitializeAchievement has run, `turn` is 0 and the
// milestone counts as reached.
void MonopolyAchievementTab::CheckCanClaim() {
    const int rolls = UserData().xmasEventData.totalRoundCount;
    check->SetActive(false);
    claimedDot->SetActive(false);
    // Reaching the count is enough: with `turn` 30, 29 rolls leave the tab locked and 30 open it.
    notClaimedDot->SetActive(rolls < turn);
    currentLine->SetActive(rolls >= turn);
    for (const Ref<Image>& image : claimedImgs) image->SetActive(false);
    claimBtn->SetInteractable(rolls >= turn);
    rollCountTxt->SetText(fmt::format("{}", turn));
    // Must come last, since it overrides the button and marks set above.
    if (completed) CloseTab();
}

void MonopolyAchievementTab::CloseTab() {
    claimBtn->SetInteractable(false);
    for (const Ref<Image>& image : claimedImgs) image->SetActive(true);
    claimedDot->SetActive(true);
    notClaimedDot->SetActive(false);
    currentLine->SetActive(false);
    check->SetActive(true);
}

void MonopolyAchievementTab::OnClick_ClaimReward() {
    // The button is live only for a reached milestone, but a tap may come in the frame that claims it.
    if (completed || UserData().xmasEventData.totalRoundCount < turn) return;
    // Set before anything is granted, so that a further tap returns at the check above.
    completed = true;
    // The tab's own flag goes with the tab; this entry is what a newly made tab and
    // HasUnclaimedMilestone read.
    UserData().xmasEventData.achievementClaimed.push_back(turn);
    const CollectRewardPopup::Item shown = MonopolyBoard::GrantMilestone(item, value);
    // The reward is already granted here, so without a game handler only the display of it is
    // skipped.
    if (const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance()) game->collectionPopup->Show({shown});
    CloseTab();
}

}  // namespace vx
