/*
 * Keeps the bottom bar in step with the selected tab, the saved unlock flags and the news dots.
 * Enabling it redraws everything and subscribes to the events behind the journey dot; disabling it
 * unsubscribes. The tutorial methods set an unlock flag where one is needed, then go through
 * PointAt, which redraws the bar, stores an action and points at the button. Open later passes
 * that action to the screen it shows.
 */
#include "ui/home/BottomPanel.h"

#include "core/save/DailyHandler.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/upgrade/UpgradeScreen.h"
#include "quest/driver/QuestHandler.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"

namespace vx {

namespace {

// Places among a tab's children. The lock icon is counted within the normal look, not within the
// tab itself.
constexpr int SELECTED_LOOK = 0;
constexpr int NORMAL_LOOK = 1;
constexpr int LOCK_ICON = 1;

// One list for both subscribing and unsubscribing, so the two cannot drift apart.
std::array<Callbacks<>*, 3> JourneyEvents() {
    return {&AchievementHandler::OnNotifyAchievementChanged(), &QuestHandler::OnNotifyQuestChanged(),
            &DailyHandler::OnNotifyDailyChanged()};
}

}  // namespace

VX_REGISTER(BottomPanel);

void BottomPanel::Describe(Fields& f) {
    f.Require("btnShop", btnShop);
    f.Require("btnUpgrade", btnUpgrade);
    f.Require("btnHome", btnHome);
    f.Require("btnBag", btnBag);
    f.Require("btnGameMode", btnGameMode);
    f.Require("btnMap", btnMap);
    f.Require("btnJourney", btnJourney);
    f.Require("btnMonopoly", btnMonopoly);
    f.Require("notifyUpgrade", notifyUpgrade);
    f.Require("notifyJourney", notifyJourney);
    f.Require("notifyMap", notifyMap);
    f.Require("notifyShop", notifyShop);
    f.Operation("OnClick_HomeBtn", this, &BottomPanel::OnClick_HomeBtn);
    f.Operation("OnClick_ShopBtn", this, &BottomPanel::OnClick_ShopBtn);
    f.Operation("OnClick_BagBtn", this, &BottomPanel::OnClick_BagBtn);
    f.Operation("OnClick_UpgradeBtn", this, &BottomPanel::OnClick_UpgradeBtn);
    f.Operation("OnClick_GameModeBtn", this, &BottomPanel::OnClick_GameModeBtn);
    f.Operation("OnClick_MapBtn", this, &BottomPanel::OnClick_MapBtn);
    f.Operation("OnClick_JourneyBtn", this, &BottomPanel::OnClick_JourneyBtn);
    f.Operation("OnClick_MonopolyGameBtn", this, &BottomPanel::OnClick_MonopolyGameBtn);
}

void BottomPanel::OnEnable() {
    RefreshBottomBar();
    const OtherDataRuntime& flags = OtherData();
    // A dot needs both news and an unlocked button. News alone, with `showUpgradeBtn` still false,
    // leaves it off.
    notifyUpgrade->SetActive((flags.notifyMonsterDex || flags.notifyUpgrade) && flags.showUpgradeBtn);
    // Called directly because changes made while the bar was disabled did not reach it.
    OnEvent_BtnNotifyJourneyChanged();
    notifyMap->SetActive(flags.notifyMap && flags.showMapBtn);
    const Ref<ShopIAPScreen> shop = GuiManager::Instance()->shopIAPScreen;
    // The shop screen may not exist yet, in which case the dot stays off.
    notifyShop->SetActive(shop && shop->HasDot() && flags.showShopIAPBtn);
    for (Callbacks<>* event : JourneyEvents()) event->Add(this, &BottomPanel::OnEvent_BtnNotifyJourneyChanged);
}

// Undoes the subscriptions of OnEnable; without it each further enabling would add the handler
// again.
void BottomPanel::OnDisable() {
    for (Callbacks<>* event : JourneyEvents()) event->RemoveAll(this);
}

// Serves all three events and works the dot out from every source, so it does not matter which of
// them fired.
void BottomPanel::OnEvent_BtnNotifyJourneyChanged() {
    const OtherDataRuntime& flags = OtherData();
    const bool hasNews =
        flags.notifyDaily || flags.notifyAchievement || flags.notifyQuest || UserData().xmasEventData.HasNotify();
    notifyJourney->SetActive(hasNews && flags.showJourneyBtn);
}

void BottomPanel::SetBottomButtonSelected(BottomButtonType type) {
    currentButtonType = type;
    RefreshBottomBar();
}

// The map, journey and monopoly buttons are shown or hidden as a whole, while the other five are
// tabs that stay visible and show a lock.
void BottomPanel::RefreshBottomBar() {
    RefreshTab(*btnHome, BottomButtonType::HomeButton, true);
    RefreshButtonShop();
    RefreshButtonUpgrade();
    RefreshButtonBag();
    RefreshButtonMap();
    RefreshButtonJourney();
    RefreshButtonMinigame();
    btnMonopoly->SetActive(IsHome());
}

// The selected tab cannot be pressed again, and a locked one cannot be pressed at all. A locked
// tab that is not selected shows its normal look with the lock; once unlocked, the same look
// without it.
void BottomPanel::RefreshTab(Button& tab, BottomButtonType type, bool isUnlocked) const {
    const bool isSelected = type == currentButtonType;
    tab.SetInteractable(isUnlocked && !isSelected);
    tab.GetObject().Child(SELECTED_LOOK).SetActive(isSelected);
    Object& normalLook = tab.GetObject().Child(NORMAL_LOOK);
    normalLook.SetActive(!isSelected);
    // The icon sits inside the normal look, so a selected tab shows no lock whatever its flag
    // says.
    normalLook.Child(LOCK_ICON).SetActive(!isUnlocked);
}

void BottomPanel::RefreshButtonShop() {
    RefreshTab(*btnShop, BottomButtonType::ShopButton, OtherData().showShopIAPBtn);
}

void BottomPanel::RefreshButtonUpgrade() {
    RefreshTab(*btnUpgrade, BottomButtonType::UpgradeButton, OtherData().showUpgradeBtn);
}

void BottomPanel::RefreshButtonBag() {
    RefreshTab(*btnBag, BottomButtonType::BagButton, OtherData().showBagBtn);
}

void BottomPanel::RefreshButtonMinigame() {
    RefreshTab(*btnGameMode, BottomButtonType::MinigameButton, true);
}

// Two conditions hold at once: the home tab is selected and the map is unlocked. Either one
// failing hides the button altogether.
void BottomPanel::RefreshButtonMap() {
    btnMap->SetActive(IsHome() && OtherData().showMapBtn);
}

void BottomPanel::RefreshButtonJourney() {
    btnJourney->SetActive(IsHome() && OtherData().showJourneyBtn);
}

void BottomPanel::Open(GUIScreenType screen) {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The stored action is taken out as it is passed on, so it goes with the first screen opened
    // after PointAt and later openings carry none.
    GuiManager::Instance()->Show(screen, std::exchange(_onOpenScene, {}));
}

// Loads a scene rather than showing a screen, so it leaves a stored action waiting.
void BottomPanel::OnClick_MonopolyGameBtn() {
    AudioManager::Instance()->PlaySoundBtnClick();
    SingletonSceneManager::Instance()->LoadAdditiveMonopolyScene();
}

// The bar is redrawn first because the callers may just have set an unlock flag, and the button
// must be active and pressable before the hand points at it. A new call replaces an action that
// has not been used yet.
void BottomPanel::PointAt(Button& button, Action onOpen) {
    RefreshBottomBar();
    _onOpenScene = std::move(onOpen);
    GuiManager::Instance()->tutBase->Show(button);
}

// Sets no flag, so the upgrade tab has to be unlocked already for its button to be pressable.
void BottomPanel::ShowTutEvo() {
    PointAt(*btnUpgrade, [] { GuiManager::Instance()->upgradeScreen->ShowTutEvol(); });
}

void BottomPanel::ShowTutHome(Action otherAction) {
    PointAt(*btnHome, std::move(otherAction));
}

void BottomPanel::ShowTutUpgrade(Action otherAction, Action onReturnHome) {
    // Unlocks the tab in the saved flags, so it remains open after the tutorial step; it must
    // precede PointAt, which redraws from that flag.
    OtherData().showUpgradeBtn = true;
    // Handed to the home screen, separately from the action that goes with the opening of the
    // upgrade screen.
    GuiManager::Instance()->homeScreen->SetEventReturnToHome(std::move(onReturnHome));
    PointAt(*btnUpgrade, std::move(otherAction));
}

void BottomPanel::ShowTutMap(Action otherAction) {
    OtherData().showMapBtn = true;
    PointAt(*btnMap, std::move(otherAction));
}

void BottomPanel::ShowTutShopIAP(Action otherAction) {
    OtherData().showShopIAPBtn = true;
    PointAt(*btnShop, std::move(otherAction));
}

// The same step as ShowTutEgg, with an action for the return home added; the bag tab is unlocked
// there.
void BottomPanel::ShowTutBike(Action otherAction, Action onReturnHome) {
    GuiManager::Instance()->homeScreen->SetEventReturnToHome(std::move(onReturnHome));
    ShowTutEgg(std::move(otherAction));
}

void BottomPanel::ShowTutEgg(Action otherAction) {
    OtherData().showBagBtn = true;
    PointAt(*btnBag, std::move(otherAction));
}

}  // namespace vx
