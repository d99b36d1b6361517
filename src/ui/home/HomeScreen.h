#pragma once

#include "engine/scene/Callbacks.h"
#include "ui/BaseScreen.h"

namespace vx {

class BarkUI;
class Button;
class CompleteRacePopup;
class Joystick;
class QuestInfoUI;
class RatePopup;
class ReceiveItem;
class RewardPopup;
class UIElevatorContent;

/// The overworld's HUD. The world stands still while it is hidden.
class HomeScreen : public BaseScreen {
public:
    Ref<Joystick> joystick;

    /// The context buttons, which the areas of a map show while the player stands in them.
    Ref<Button> fishingBtn;
    Ref<Button> diggingBtn;
    Ref<Button> moveToCityBtn;
    Ref<Button> racingBtn;
    Ref<Button> goInsideBtn;
    Ref<Button> goOutsideBtn;
    Ref<Button> goToLayerBtn;
    Ref<Button> rpsBtn;
    Ref<Button> monsterSortBtn;
    Ref<Button> surfingBtn;
    Ref<Button> breakingBtn;
    Ref<Button> connectBtn;

    Ref<UIElevatorContent> uiElevatorContent;
    Ref<ReceiveItem> receiveItem;
    /// The arrow over the quest's goal.
    Ref<Object> indicator;
    /// The hint that tells a new player how to walk.
    Ref<Object> tutMove;
    /// Not used.
    Ref<Object> alwayJoyStick;
    Ref<QuestInfoUI> questInfoUI;
    Ref<Object> mainPanel;
    Ref<BarkUI> barkUI;
    Ref<RewardPopup> rewardPopup;
    Ref<CompleteRacePopup> completeRacePopup;
    Ref<RatePopup> ratePopup;

    /// What the surfing and the breaking button run.
    Action surfingCallback;
    Action breakingCallback;

    void Describe(Fields& f) override;
    void Init(const ScreenAsset& screenAsset) override;

    /// The joystick's direction on the ground plane.
    Vec3 PlayerInput() const;
    bool HasInput() const;

    /// Hides the floor picker and every context button but `connectBtn`.
    void HideAllInteractBtn();
    /// Shows the arrow over a target, even one off the screen, or hides it for null.
    void SetIndicatorPosition(const Object* target);
    /// The action runs once, the next time the screen is shown.
    void SetEventReturnToHome(Action action) { _onReturnHomeScreen = std::move(action); }
    void ShowMainPanel(bool isShown) { mainPanel->SetActive(isShown); }
    void SetListenerSurfing(Action action) { surfingCallback = std::move(action); }
    void SetListenerBreaking(Action action) { breakingCallback = std::move(action); }

    /// Each lets an icon with its name fly out of the player.
    void ShowReceiveItem(int id);
    void ShowReciveEquipment(int id);
    void ShowReciveEgg(int id);
    void ShowMonster(int id, int level);

    /// These dim and restore the whole interface.
    void HideUIWhenMoving();
    void ShowUIWhenStoping();

    void OnClick_StartFishing();
    void OnClick_StartDigging();
    void OnClick_StartMonsterRacing();
    void OnClick_StartRPS();
    void OnClick_StartMonsterSorting();
    void OnClick_MonsterSort();
    void OnClick_StartSurfing();
    void OnClick_BreakingWall();
    void OnClick_StartConnecting();
    void OnClick_StartRunning();
    void OnClick_GoInside();
    void OnClick_GoOutside();
    void OnClick_GoInsideLayer();
    void OnClick_ChangeVehicle(int id);
    void OnClick_HideMovingTut();

private:
    void OnEnable() override;
    void OnDisable() override;
    void DescribeButtons(Fields& f);
    void RefreshQuestBanner();
    ReceiveItem& ActiveReceiver();

    /// Whether the marker tracker was enabled when the screen was last hidden.
    bool _isMakerEnable = true;
    Action _onReturnHomeScreen;
};

}  // namespace vx
