/*
 * Shows what a won trainer battle brought and decides where the player goes next. OnEnable works
 * out the amounts from the battle's points and keeps them in the count fields, because the ad
 * callback multiplies them later. Both Continue and the triple claim end in Leave, which opens a
 * gift box or returns to the world, and _isLeaving lets that happen once per showing. Init is a
 * separate entry that handles the badge.
 */
#include "battle/ui/TrainerWinPanel.h"

#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "battle/ui/EndgameRewardPanel.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/ViewAssetSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "shop/ads/AdsController.h"
#include "ui/BasePopup.h"
#include "ui/host/GuiManager.h"
#include "world/creation/CharacterView.h"
#include "world/npc/NpcController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

BattleState& State() {
    return *GameplaySceneManager::Instance()->battleState;
}

// A reward of zero hides its row and skips Init, so an empty row is never set up.
void ShowRow(EndgameRewardPanel& row, int itemID, int count) {
    row.SetActive(count > 0);
    if (count > 0) row.Init(itemID, count, true);
}

// False for a battle without an NPC, for a gift of another type and for a gift that was already
// claimed.
bool GivesBox(GiftType type) {
    const Ref<NpcController>& npc = State().npc;
    return npc && npc->giftType == type && !npc->GiftClaimed();
}

}  // namespace

VX_REGISTER(TrainerWinPanel);

void TrainerWinPanel::Describe(Fields& f) {
    f.Require("rawImage", rawImage);
    f.Require("rewardScreen", rewardScreen);
    f.Require("giftBoxPanel", giftBoxPanel);
    f.Require("foodRwd", foodRwd);
    f.Require("coinRwd", coinRwd);
    f.Require("ballRwd", ballRwd);
    f.Require("diamondRwd", diamondRwd);
    f.Require("giftBoxRwd", giftBoxRwd);
    f.Require("giftBoxRareRwd", giftBoxRareRwd);
    f.Add("giftPopup", giftPopup);
    f.Require("badgeImg", badgeImg);
    f.Operation("OnClick_Continue", this, &TrainerWinPanel::OnClick_Continue);
    f.Operation("OnClick_Claimx3", this, &TrainerWinPanel::OnClick_Claimx3);
    f.Operation("OnClick_GetGiftBox", this, &TrainerWinPanel::OnClick_GetGiftBox);
    f.Operation("OnClick_CloseGiftBox", this, &TrainerWinPanel::OnClick_CloseGiftBox);
}

void TrainerWinPanel::OnEnable() {
    // The panel can be enabled again for a later win; a flag left over from the previous one would
    // make both buttons do nothing.
    _isLeaving = false;
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    const DataConfigManager& tables = *DataConfigManager::Instance();
    // Without a battle controller the reward tables are asked with 0 points.
    const float point = State().battleController ? State().battleController->GetBattlePoint() : 0;
    foodCount = tables.GetBattleFoodReward(point, false);
    coinCount = tables.GetBattleCoinReward(point, false);
    diamondCount = tables.GetBattleDiamondReward(point, false);
    // Puts the reward view back in front, since an earlier showing may have ended on the gift box
    // view.
    BackToMainWinPanel();
    ShowRow(*foodRwd, EndgameRewardPanel::FOOD, foodCount);
    ShowRow(*coinRwd, EndgameRewardPanel::COIN, coinCount);
    ShowRow(*diamondRwd, EndgameRewardPanel::DIAMOND, diamondCount);
    ballCount = OtherData().tutBattle ? 0 : 1;
    ShowRow(*ballRwd, BALL, ballCount);
    // Leave reads the active state of these two rows to choose its way out, so they carry logic as
    // well as looks. An NPC has one gift type, so at most one of them is on.
    giftBoxRwd->SetActive(GivesBox(GiftType::Box));
    giftBoxRareRwd->SetActive(GivesBox(GiftType::Box_Rare));
}

void TrainerWinPanel::OnClick_Continue() {
    // The exchange sets the flag and returns its old value: the first tap gets false and goes on,
    // a second gets true and stops here.
    if (std::exchange(_isLeaving, true)) return;
    AdsController::Instance()->ShowInter(Guard([this] { Leave(); }), "Win_Trainer");
}

void TrainerWinPanel::OnClick_Claimx3() {
    // The flag is only tested here and is set when the reward arrives, so a player who gets no
    // reward can still tap Continue.
    if (_isLeaving) return;
    AdsController::Instance()->ShowReward(Guard([this] {
                                              // Tested again because the player may have left
                                              // through Continue between the tap and the reward.
                                              if (std::exchange(_isLeaving, true)) return;
                                              UserDataRuntime& user = UserData();
                                              // With 50 food shown this adds 2 * 50 = 100, which
                                              // makes 150 together with the share already paid.
                                              if (foodCount > 0) user.AddFood(X3_EXTRA * foodCount, "");
                                              if (coinCount > 0) user.AddCoin(X3_EXTRA * coinCount, "");
                                              if (diamondCount > 0) user.AddDiamond(X3_EXTRA * diamondCount, "");
                                              if (ballCount > 0) BagData().AddItem(BALL, X3_EXTRA * ballCount);
                                              Leave();
                                          }),
                                          "Win_Trainer");
}

void TrainerWinPanel::Leave() {
    GuiManager& gui = *GuiManager::Instance();
    // When a box opens, the method ends here and ReturnFromBattle is not called from this panel.
    if (giftBoxRwd->IsActive()) return gui.ShowOpenBoxScreen(COMMON_BOX, false, true, 1);
    if (giftBoxRareRwd->IsActive()) return gui.ShowOpenBoxScreen(RARE_BOX, false, true, 1);
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.ReturnFromBattle();
    // Ends the badge view that Init may have started; the character view can be absent.
    if (scene.characterView) scene.characterView->EndViewBadges();
    if (giftPopup && giftPopup->IsActive()) giftPopup->Close();
}

void TrainerWinPanel::OnClick_GetGiftBox() {
    AudioManager::Instance()->PlaySoundBtnClick();
    OpenGiftBoxPanel();
    if (giftPopup) giftPopup->Close();
}

void TrainerWinPanel::OpenGiftBoxPanel() {
    rewardScreen->SetActive(false);
    giftBoxPanel->SetActive(true);
}

void TrainerWinPanel::BackToMainWinPanel() {
    rewardScreen->SetActive(true);
    giftBoxPanel->SetActive(false);
}

void TrainerWinPanel::OnClick_CloseGiftBox() {
    AudioManager::Instance()->PlaySoundBtnClose();
    if (giftPopup) giftPopup->Close();
}

void TrainerWinPanel::Init(bool isGetBadge, int id) {
    badgeImg->SetActive(isGetBadge);
    // The id has a meaning only when a badge was won, so it is not used otherwise.
    if (!isGetBadge) return;
    if (const auto scene = GameplaySceneManager::Instance(); scene && scene->characterView) {
        scene->characterView->StartViewBadges(id);
    }
}

}  // namespace vx
