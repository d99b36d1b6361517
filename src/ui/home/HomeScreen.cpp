/*
 * Runs the overworld's HUD through its shows and hides. Being enabled unfreezes the world, redraws
 * the quest banner, restores the marker tracker and runs the one-shot return action; being
 * disabled freezes the world again and keeps the tracker's state for the next show. In between,
 * the banner follows the quest callback and PlayerInput turns the joystick into a walking
 * direction. The dimming changes the alpha of GuiManager's shared canvasGroup, so it reaches
 * beyond this screen.
 */
#include "ui/home/HomeScreen.h"

#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Joystick.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "map/screens/UIElevatorContent.h"
#include "minigames/race/CompleteRacePopup.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestInfoUI.h"
#include "ui/WorldCover.h"
#include "ui/host/GuiManager.h"
#include "ui/markers/OffscreenMarkersCameraScript.h"
#include "ui/panels/RatePopup.h"
#include "ui/rewards/ReceiveItem.h"
#include "world/npc/NpcController.h"
#include "world/objects/RewardPopup.h"

namespace vx {

constexpr float MOVING_ALPHA = 0.2f;

VX_REGISTER(HomeScreen);

void HomeScreen::Describe(Fields& f) {
    f.Require("joystick", joystick);
    f.Require("uiElevatorContent", uiElevatorContent);
    f.Require("receiveItem", receiveItem);
    f.Require("indicator", indicator);
    f.Require("tutMove", tutMove);
    f.Add("alwayJoyStick", alwayJoyStick);
    f.Require("questInfoUI", questInfoUI);
    f.Require("mainPanel", mainPanel);
    f.Require("barkUI", barkUI);
    f.Require("rewardPopup", rewardPopup);
    f.Require("completeRacePopup", completeRacePopup);
    f.Require("ratePopup", ratePopup);
    DescribeButtons(f);
}

void HomeScreen::Init(const ScreenAsset& screenAsset) {
    BaseScreen::Init(screenAsset);
    questInfoUI->Init();
    HideAllInteractBtn();
}

void HomeScreen::OnEnable() {
    BaseScreen::OnEnable();
    WorldCover::SetFrozen(false);
    UserData().CheckUpgradeMonster();
    // The callback reports only later changes, so the current quest is drawn once by hand.
    RefreshQuestBanner();
    QuestHandler::OnChangedQuestStepNavigate().Add(this, &HomeScreen::RefreshQuestBanner);
    if (const auto tracker = OffscreenMarkersCameraScript::Instance()) tracker->SetEnabled(_isMakerEnable);
    // Taken out first, since it may set the next one.
    Call(std::exchange(_onReturnHomeScreen, {}));
    // Read after the return action, so a change that action makes to the flag already counts.
    tutMove->SetActive(OtherData().tutMove);
    // An NPC that holds the player keeps the bar away until it lets go, as it did when it took hold: a journey from
    // the map, begun meanwhile, would leave it waiting for a battle that never comes, and the player held for good.
    if (NpcController::Engaged()) GuiManager::Instance()->TempDisableBottomMenu();
}

void HomeScreen::OnDisable() {
    BaseScreen::OnDisable();
    WorldCover::SetFrozen(true);
    if (const auto tracker = OffscreenMarkersCameraScript::Instance()) {
        // Must be read before the tracker is switched off, or the next show would restore false.
        // Without a tracker the last saved value stays.
        _isMakerEnable = tracker->IsEnabled();
        tracker->SetEnabled(false);
    }
    QuestHandler::OnChangedQuestStepNavigate().Remove(this, &HomeScreen::RefreshQuestBanner);
}

void HomeScreen::RefreshQuestBanner() {
    const auto quest = QuestData().GetCurrentNavigateQuest();
    // A missing quest and a completed one both close the banner, so SetQuestIndicator gets only an
    // open quest.
    const bool isOpen = quest && !quest->isCompleted;
    questInfoUI->SetActive(isOpen);
    if (isOpen) questInfoUI->SetQuestIndicator(*quest);
}

Vec3 HomeScreen::PlayerInput() const {
    const Vec2 direction = joystick->Direction();
    // The stick's y becomes z, and height stays 0: (0.6, 0.8) gives (0.6, 0, 0.8).
    return {direction.x, 0, direction.y};
}

bool HomeScreen::HasInput() const {
    // The squared length is enough to tell a resting stick from a moved one. A hidden screen
    // reports no input even while the stick is held.
    const float strength = SquaredLength(PlayerInput());
    Log::Info("Input: {} {}", strength, IsActive());
    return IsActive() && strength > 0;
}

void HomeScreen::HideAllInteractBtn() {
    for (const Ref<Button>& button : {fishingBtn, diggingBtn, moveToCityBtn, racingBtn, rpsBtn, monsterSortBtn,
                                      goInsideBtn, goOutsideBtn, surfingBtn, breakingBtn, goToLayerBtn}) {
        button->SetActive(false);
    }
    uiElevatorContent->SetHide();
}

void HomeScreen::SetIndicatorPosition(const Object* target) {
    indicator->SetActive(target != nullptr);
    // The target's world point goes to the screen through barkUI's camera and from there into the
    // canvas's space.
    if (target)
        indicator->SetPosition(barkUI->canvas->ScreenToWorld(barkUI->m_Camera->WorldToScreen(target->Position())));
}

ReceiveItem& HomeScreen::ActiveReceiver() {
    receiveItem->SetActive(true);
    return *receiveItem;
}

void HomeScreen::ShowReceiveItem(int id) {
    ActiveReceiver().Receive(id);
}

void HomeScreen::ShowReciveEquipment(int id) {
    ActiveReceiver().ReciveEquipment(id);
}

void HomeScreen::ShowReciveEgg(int id) {
    ActiveReceiver().ReciveEgg(id);
}

void HomeScreen::ShowMonster(int id, int level) {
    ActiveReceiver().ReceiveMonster(id, level);
}

void HomeScreen::HideUIWhenMoving() {
    // ShowGUI and HideGUI in GuiManager set this same alpha, so the last call wins.
    GuiManager::Instance()->canvasGroup->SetAlpha(MOVING_ALPHA);
}

void HomeScreen::ShowUIWhenStoping() {
    GuiManager::Instance()->canvasGroup->SetAlpha(1);
}

}  // namespace vx
