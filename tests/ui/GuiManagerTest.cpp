/*
 * Drives the screen manager through requests, failures, timed destruction and tutorials in the
 * real gameplay scene, and checks what is left active afterwards. Requests take effect over later
 * frames, so the tests let time run before they look. Several requests may be made in one frame
 * and are then served in order. The screen assets' settings are changed in place before the screen
 * concerned is shown.
 */
#include "core/data/AssetsSO.h"
#include "core/data/GUIAssetSO.h"
#include "core/save/DailyHandler.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "minigames/ballsort/SortGameScreen.h"
#include "progression/bag/BagScreen.h"
#include "ui/GameplayTest.h"
#include "ui/home/BottomPanel.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/TopPanel.h"
#include "ui/home/TutBase.h"

namespace vx {

using GuiManagerTest = GameplayTest;

TEST_F(GuiManagerTest, QueuedScreensOpenInOrderWithTheirBarsAndMusic) {
    std::vector<std::string> opened;
    // The name is read when a request's callback runs, so the list proves the order and also that
    // each screen was already the active one by then.
    const auto note = [&] { opened.push_back(TypeName(typeid(*Gui().ActiveScreen()))); };
    Gui().ShowBagScreen(note);
    Gui().ShowHomeScreen(note);
    Gui().ShowMapScreen(note);
    RunFor(1.5);
    EXPECT_THAT(opened, testing::ElementsAre("BagScreen", "HomeScreen", "MapScreen"));
    EXPECT_FLOAT_EQ(AudioManager::Instance()->audioSourceBG->Volume(), 0.35f);

    // On the map only the top bar may come back, even though both are asked for.
    Gui().ResumeTopMenu();
    Gui().ResumeBottomMenu();
    EXPECT_TRUE(Gui().topPanel->IsActive());
    EXPECT_FALSE(Gui().bottomPanel->IsActive());

    Gui().ShowSortGameScreen();
    // A request for no screen, made right after the game's, must not take the active screen away
    // from it.
    Gui().ShowNonScreen();
    RunFor(0.2);
    EXPECT_EQ(Gui().ActiveScreen(), Gui().sortGameScreen.Get());
}

TEST_F(GuiManagerTest, TheWorldIsNotDrawnBehindAScreenThatCoversItHoweverThatScreenGoes) {
    Camera* const world = Camera::Main();
    ASSERT_NE(world, nullptr);
    Gui().ShowBagScreen();
    RunFor(0.5);
    EXPECT_TRUE(world->isCovered);
    // A screen switched off by hand, as the bag's box opening does with the shop, uncovers the world all the same.
    Gui().bagScreen->SetActive(false);
    RunFor(0.1);
    EXPECT_FALSE(world->isCovered);
    // The map lets the world show through, so the flag has to stay off here.
    Gui().ShowMapScreen();
    RunFor(0.5);
    EXPECT_FALSE(world->isCovered);
}

TEST_F(GuiManagerTest, AFaultyTemplateKeepsTheOldScreenAndFreesTheTouches) {
    // Two faults must end alike: a template that cannot be loaded, and the map's template in the
    // place of the bag's. Each may report one error only, and must not leave the touches blocked.
    for (const char* id : {"ui/screens/missing", "ui/screens/map"}) {
        AssetsSO::Instance()->guiAssetSO->bagScreen.screenAsset = Template<BaseScreen>(id);
        Gui().ShowBagScreen([] { ADD_FAILURE() << "it did not open"; });
        RunFor(0.2);
        EXPECT_EQ(TakeErrors().size(), 1u) << id;
        EXPECT_EQ(Gui().ActiveScreen(), Gui().homeScreen.Get());
        EXPECT_FALSE(SingletonSceneManager::Instance()->IsBlockingTouches());
    }
}

TEST_F(GuiManagerTest, AHiddenScreenIsDestroyedUnlessShownAgainInTime) {
    AssetsSO::Instance()->guiAssetSO->bagScreen.destroyAfterTime = 2;
    // Each visit hides the bag for 1.5 of its 2 seconds. Being shown must cancel the countdown, or
    // the one from the first visit would run out during the second. The extra second afterwards
    // makes 2.5, which is past the limit.
    for (int visit = 0; visit < 2; ++visit) {
        Gui().ShowBagScreen();
        RunFor(3);
        Gui().ShowHomeScreen();
        RunFor(1.5);
        ASSERT_TRUE(Gui().bagScreen);
    }
    RunFor(1);
    EXPECT_FALSE(Gui().bagScreen);
    // Once destroyed, the screen has to be created anew from its asset.
    Gui().ShowBagScreen();
    RunFor(0.2);
    EXPECT_TRUE(Gui().bagScreen->ScreenAssetReference());
}

// One action sets up a further step while it runs, and the other replaces the very event it is
// called from. Bag and Home are pressed twice, yet each word may appear once only, so an action
// has to be cleared before it is called or it would wipe out its successor.
TEST_F(GuiManagerTest, ATutorialsActionsRunOnceAndMaySetTheNext) {
    std::string steps;
    const auto returned = [&] {
        steps += "home ";
        Gui().homeScreen->SetEventReturnToHome([&] { steps += "again "; });
    };
    const auto inBag = [&] {
        steps += "bag ";
        Gui().bottomPanel->ShowTutHome([&] { steps += "opened "; });
    };
    Gui().tutBase->ShowFocus(*Gui().topPanel->btnSettings);
    Gui().bottomPanel->ShowTutBike(inBag, returned);
    EXPECT_TRUE(Gui().tutBase->hand->IsActive());
    EXPECT_EQ(Scene().worldSpeed, 0);

    for (const char* control : {"Pointer", "Pointer", "Bag", "Home", "Bag", "Home"}) Press(control);
    EXPECT_EQ(steps, "bag home opened again ");
}

TEST_F(GuiManagerTest, TheJourneyDotFollowsItsFlagsAndALockedTabStaysLocked) {
    const BottomPanel& bar = *Gui().bottomPanel;
    EXPECT_FALSE(bar.notifyJourney->IsActive());
    DailyHandler::ResetDailyReward();
    EXPECT_TRUE(bar.notifyJourney->IsActive());

    // Passing through the shop on the way home must not unlock its tab.
    Gui().ShowShopScreenIAP();
    Gui().ShowHomeScreen();
    RunFor(0.2);
    EXPECT_FALSE(bar.btnShop->IsInteractable());
}

}  // namespace vx
