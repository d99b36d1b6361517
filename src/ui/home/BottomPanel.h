#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "ui/host/GUIScreenType.h"

namespace vx {

class Button;

/// The navigation bar: five tabs, and the buttons that show above them on the home tab.
class BottomPanel : public Component {
public:
    enum class BottomButtonType { HomeButton, ShopButton, BagButton, UpgradeButton, MinigameButton };

    /// A tab's child 0 is its selected look and child 1 its normal look, whose child 1 is the lock.
    Ref<Button> btnShop;
    Ref<Button> btnUpgrade;
    Ref<Button> btnHome;
    Ref<Button> btnBag;
    Ref<Button> btnGameMode;
    Ref<Button> btnMap;
    Ref<Button> btnJourney;
    Ref<Button> btnMonopoly;
    Ref<Object> notifyUpgrade;
    Ref<Object> notifyJourney;
    Ref<Object> notifyMap;
    Ref<Object> notifyShop;
    BottomButtonType currentButtonType = BottomButtonType::HomeButton;

    void Describe(Fields& f) override;

    void SetBottomButtonSelected(BottomButtonType type);

    /// These show the buttons as locked or open, as the saved flags say.
    void RefreshBottomBar();
    void RefreshButtonShop();
    void RefreshButtonUpgrade();
    void RefreshButtonBag();
    void RefreshButtonMap();
    void RefreshButtonJourney();
    void RefreshButtonMinigame();
    /// The event's button is never locked.
    void RefreshButtonXmas() {}
    void OnEvent_BtnNotifyJourneyChanged();

    /// Each points the tutorial's hand at a button, which it unlocks first. `otherAction` runs once the next screen
    /// chosen on the bar is open, and `onReturnHome` when the home screen is next shown.
    void ShowTutHome(Action otherAction);
    void ShowTutUpgrade(Action otherAction, Action onReturnHome);
    void ShowTutMap(Action otherAction);
    void ShowTutShopIAP(Action otherAction);
    void ShowTutBike(Action otherAction, Action onReturnHome);
    void ShowTutRod(Action otherAction, Action onReturnHome) {
        ShowTutBike(std::move(otherAction), std::move(onReturnHome));
    }
    void ShowTutEgg(Action otherAction);
    /// Leads to the upgrade screen's own tutorial, and unlocks nothing.
    void ShowTutEvo();

    void OnClick_HomeBtn() { Open(GUIScreenType::HomeScreen); }
    void OnClick_ShopBtn() { Open(GUIScreenType::ShopScreenIAP); }
    void OnClick_BagBtn() { Open(GUIScreenType::BagScreen); }
    void OnClick_UpgradeBtn() { Open(GUIScreenType::UpgradeScreen); }
    void OnClick_GameModeBtn() { Open(GUIScreenType::MinigameScreen); }
    void OnClick_MapBtn() { Open(GUIScreenType::MapScreen); }
    void OnClick_JourneyBtn() { Open(GUIScreenType::JourneyScreen); }
    void OnClick_MonopolyGameBtn();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Open(GUIScreenType screen);
    void PointAt(Button& button, Action onOpen);
    void RefreshTab(Button& tab, BottomButtonType type, bool isUnlocked) const;
    bool IsHome() const { return currentButtonType == BottomButtonType::HomeButton; }

    Action _onOpenScene;
};

}  // namespace vx
