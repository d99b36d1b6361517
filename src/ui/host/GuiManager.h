#pragma once

#include <string>
#include <vector>

#include "core/template/CustomAsyncOperation.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/host/GUIScreenType.h"

namespace vx {

class BagScreen;
class BaseScreen;
class BottomPanel;
class Camera;
class Canvas;
class CanvasGroup;
class CollectRewardPopup;
class FishingScreen;
class FoodCollection;
class GiftBoxPanel;
class HomeScreen;
class JourneyScreen;
class Label;
class MapScreen;
class MinigameScreen;
class NodeConnectScreen;
class RPSScreen;
class ShopIAPScreen;
class ShopScreen;
class SortGameScreen;
class TopPanel;
class TutBase;
class UpgradeDisplayPanel;
class UpgradeScreen;
class UserOfferPopupGroup;
class ZKRGuiManager;
struct ScreenKind;

/// The screen host. It shows one full screen at a time, with no stack, and holds the bars and the shared popups.
/// Every change of screen is a job of the scene loader, so changes never overlap and touches wait for them.
class GuiManager : public Component {
public:
    Ref<BottomPanel> bottomPanel;
    Ref<TopPanel> topPanel;
    Ref<GiftBoxPanel> giftBoxPanel;
    Ref<UpgradeDisplayPanel> upgradeDisplayPanel;
    /// Lists what the player has received.
    Ref<CollectRewardPopup> collectionPopup;
    /// Lists the equipment whose time ran out.
    Ref<CollectRewardPopup> expiredPopup;
    Ref<UserOfferPopupGroup> userOfferPopupGroups;
    Ref<TutBase> tutBase;
    Ref<Label> textNotify;
    Ref<Object> screenHolder;
    /// Swallows touches while the interface is hidden.
    Ref<Object> dontClickPanel;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<FoodCollection>> coincols;
    Ref<Canvas> canvas;

    /// These three exist once InitAsync is done.
    Ref<HomeScreen> homeScreen;
    Ref<ShopIAPScreen> shopIAPScreen;
    Ref<ZKRGuiManager> battleScreen;
    /// These are empty until first shown, and may be destroyed again while hidden.
    Ref<UpgradeScreen> upgradeScreen;
    Ref<FishingScreen> fishingScreen;
    Ref<BagScreen> bagScreen;
    Ref<NodeConnectScreen> nodeConnectScreen;
    Ref<ShopScreen> shopScreen;
    Ref<RPSScreen> rpsScreen;
    Ref<SortGameScreen> sortGameScreen;
    Ref<JourneyScreen> journeyScreen;
    Ref<MapScreen> mapScreen;
    Ref<MinigameScreen> minigameScreen;

    /// The gameplay scene's; empty when that is not loaded.
    static Ref<GuiManager> Instance();

    void Describe(Fields& f) override;

    /// Creates the screens that are used while hidden.
    AsyncHandle InitAsync();

    /// Each fades the music to suit the screen and then queues the change.
    void ShowNonScreen(Action onOpen = {}) { Show(GUIScreenType::None, std::move(onOpen)); }
    void ShowHomeScreen(Action onOpen = {}) { Show(GUIScreenType::HomeScreen, std::move(onOpen)); }
    void ShowBattleScreen(Action onOpen = {}) { Show(GUIScreenType::BattleScreen, std::move(onOpen)); }
    void ShowUpgradeScreen(Action onOpen = {}) { Show(GUIScreenType::UpgradeScreen, std::move(onOpen)); }
    void ShowFishingScreen(Action onOpen = {}) { Show(GUIScreenType::FishingScreen, std::move(onOpen)); }
    void ShowBagScreen(Action onOpen = {}) { Show(GUIScreenType::BagScreen, std::move(onOpen)); }
    void ShowNodeConnectScreen(Action onOpen = {}) { Show(GUIScreenType::NodeScreen, std::move(onOpen)); }
    void ShowShopScreen(Action onOpen = {}) { Show(GUIScreenType::ShopScreen, std::move(onOpen)); }
    void ShowShopScreenIAP(Action onOpen = {}) { Show(GUIScreenType::ShopScreenIAP, std::move(onOpen)); }
    void ShowRPSScreen(Action onOpen = {}) { Show(GUIScreenType::RPSScreen, std::move(onOpen)); }
    void ShowSortGameScreen(Action onOpen = {}) { Show(GUIScreenType::SortGameScreen, std::move(onOpen)); }
    void ShowJourneyScreen(Action onOpen = {}) { Show(GUIScreenType::JourneyScreen, std::move(onOpen)); }
    void ShowMapScreen(Action onOpen = {}) { Show(GUIScreenType::MapScreen, std::move(onOpen)); }
    void ShowMinigameScreen(Action onOpen = {}) { Show(GUIScreenType::MinigameScreen, std::move(onOpen)); }
    void Show(GUIScreenType val, Action onOpen = {});
    /// Queues the change. `onActive` runs once the screen is active and the bars are set. When the screen cannot be
    /// loaded the old one stays, and it never runs.
    void SetActiveScreen(GUIScreenType val, Action onActive = {});
    /// Hides both bars and every screen but the ball-sort screen, which hides itself.
    void SetOffAllScreen();
    /// The screen that is switched on, or null.
    BaseScreen* ActiveScreen() const;

    /// For cutscenes: the whole interface is unseen and takes no touches from HideGUI to ShowGUI.
    void ShowGUI();
    void HideGUI();

    void SetActiveTopMenu(bool isActive);
    void SetActiveBottomMenu(bool isActive);
    void TempDisableTopMenu();
    void TempDisableBottomMenu();
    /// Shows the top bar on any screen.
    void ResumeTopMenu();
    /// Brings the bottom bar back only if it was set active.
    void ResumeBottomMenu() { SetActiveBottomMenu(_isBottomMenuActive); }
    void SetTopMenu(GUIScreenType val);
    void SetBottomMenu(GUIScreenType val);

    /// Floats a short notice over the screen.
    void ShowNotifyText(std::string message);
    /// Starts a food effect over a point of the world, unless all of them are flying.
    void FoodCoinCol(const Vec3& worldPos);
    /// Offers `count` boxes of a kind (0 common, 1 rare, 2 legend) to open. Ignored while the panel is up.
    void ShowOpenBoxScreen(int giftType, bool showAd, bool inBattle, int count);

private:
    void OnCreate() override;
    /// Asked every frame, as screens are also shown and hidden by hand.
    void OnLateUpdate() override;
    void OnDisable() override;

    /// An empty template when the load fails.
    static Task<Template<BaseScreen>> TaskLoadScene(Template<BaseScreen> screenAsset);
    static Routine Preload(Ref<GuiManager> self, AsyncHandle operation);
    /// The operation ends without progress when the change fails.
    static Routine ActiveScreenAsync(Ref<GuiManager> self, GUIScreenType val, AsyncHandle operation);
    void Activate(const ScreenKind& kind, const Template<BaseScreen>& loaded);
    std::unique_ptr<Object> Copy(const ScreenKind& kind, const Template<BaseScreen>& loaded);
    /// Runs the creation hook and Init. The component is left disabled, so that its shown hook waits for Activate.
    BaseScreen& Install(const ScreenKind& kind, std::unique_ptr<Object> copy);

    bool _isTopMenuActive = false;
    bool _isBottomMenuActive = false;
    /// The world's camera while a screen that covers the world is up.
    Ref<Camera> _coveredCamera;
};

}  // namespace vx
