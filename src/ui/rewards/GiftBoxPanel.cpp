/*
 * Leads the player through the opening of gift boxes. Show prepares the box view, the slots and
 * the buttons, and Open asks the box controller for the rewards. IEReveal then grants and flies
 * them one by one, and OnClick_Back ends the view and returns to the world or out of the battle.
 * Show has to come first, since it sets the controller, the count and the battle flag that the
 * later steps read.
 */
#include "ui/rewards/GiftBoxPanel.h"

#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/WorldCover.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/GiftBoxItem.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

constexpr float SINGLE_REWARD_SCALE = 1.5f;
constexpr float REWARD_INTERVAL = 0.15f;
constexpr float LANDING_SECONDS = 0.85f;

VX_REGISTER(GiftBoxPanel);

void GiftBoxPanel::Describe(Fields& f) {
    f.Require("openText", openText);
    f.Require("adsOpenText", adsOpenText);
    f.Require("openBtn", openBtn);
    f.Require("backBtn", backBtn);
    f.Require("rewardTxt", rewardTxt);
    f.Require("startPos", startPos);
    f.Require("endPos", endPos);
    f.Require("openFx", openFx);
    f.Require("giftBoxItems", giftBoxItems);
    f.Operation("OnClick_Open", this, &GiftBoxPanel::OnClick_Open);
    f.Operation("OnClick_Back", this, &GiftBoxPanel::OnClick_Back);
}

void GiftBoxPanel::Validate() const {
    // Show walks both lists with one index, so a shorter list of icons would be read past its end.
    Expect(endPos.size() == giftBoxItems.size(), "every reward icon needs a slot");
}

void GiftBoxPanel::Show(int giftType, bool ads, bool inBattle, int count) {
    Expect(count <= std::ssize(endPos), "{} boxes cannot be opened at once", count);
    _giftBoxController = GameplaySceneManager::Instance()->characterView->StartViewBox(giftType);
    _inBattle = inBattle;
    _count = count;
    for (int i = 0; i < std::ssize(endPos); ++i) {
        giftBoxItems[i]->SetActive(false);
        // One slot is shown for each box: a count of 2 leaves slots 0 and 1 on and switches the
        // others off.
        endPos[i]->SetActive(i < count);
    }
    rewardTxt->SetActive(false);
    openBtn->SetActive(true);
    backBtn->SetActive(ads);
    adsOpenText->SetActive(ads);
    openText->SetActive(!ads);
    SetActive(true);
    WorldCover::SetCovered(true);
}

void GiftBoxPanel::Open() {
    openBtn->SetActive(false);
    backBtn->SetActive(false);
    _giftBoxController->OpenBox(_count, Guard([this](const std::vector<GiftBoxController::Item>& rewards) {
                                    openFx->Play();
                                    StartRoutine(IEReveal(rewards));
                                }));
}

// Takes the rewards by value, because the routine goes on after the callback that delivered them
// has returned.
Routine GiftBoxPanel::IEReveal(std::vector<GiftBoxController::Item> rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        GiftBoxItem& icon = *giftBoxItems[i];
        icon.GetObject().SetLocalScale(_count == 1 ? SINGLE_REWARD_SCALE : 1);
        icon.SetActive(true);
        icon.Init(rewards[i].id, rewards[i].Amount);
        icon.Jump(startPos->Position(), endPos[i]->Position());
        co_await Seconds(REWARD_INTERVAL);
    }
    // The last icon set off 0.15 seconds ago and needs 1 second for its hop and flight, so 0.85
    // seconds more bring it to its slot before the way back appears.
    co_await Seconds(LANDING_SECONDS);
    rewardTxt->SetActive(true);
    backBtn->SetActive(true);
}

void GiftBoxPanel::OnClick_Back() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    WorldCover::SetMarkersShown(true);
    scene->characterView->EndViewBox(*_giftBoxController);
    SetActive(false);
    if (_inBattle) {
        scene->ReturnFromBattle();
        scene->characterView->EndViewBadges();
    } else {
        WorldCover::SetFrozen(false);
    }
    // The shop is optional and may be closed; only an open one needs its chests refreshed.
    const Ref<ShopIAPScreen> shop = scene->guiManager->shopIAPScreen;
    if (shop && shop->IsActive()) shop->RefreshChest();
}

}  // namespace vx
