/*
 * Taps controls at random while screens are still changing, then finds its way home and checks
 * that touches get through and the world runs at normal speed. The seed is fixed, so the choices
 * of the random generator repeat from run to run.
 */
#include "core/save/SavedData.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/math/Random.h"
#include "ui/BaseScreen.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"

namespace vx {

using ImpatientTest = GameplayTest;

TEST_F(ImpatientTest, TapsDuringTransitionsNeverBlockTouchesOrFreezeTheWorld) {
    OtherDataRuntime& flags = OtherData();
    // These buttons are enabled before the home screen is shown again, so that the taps can reach
    // more screens.
    for (auto* flag : {&flags.showBagBtn, &flags.showUpgradeBtn, &flags.showShopIAPBtn, &flags.showMapBtn})
        *flag = true;
    Gui().ShowHomeScreen();
    const std::vector<std::string> names{"Shop",    "Bag",  "Home",     "Upgrade", "Minigames", "Map",
                                         "Journey", "Dice", "Settings", "Close",   "Back"};
    Random whim(7);
    for (int round = 0; round < 8; ++round) {
        for (int tap = 0; tap < 150; ++tap) {
            // Two fingers may land on two controls in the same frame.
            for (const int finger : {0, 1}) {
                const auto control = CanvasProbe::FindControl(whim.Pick(names));
                if (!control) continue;
                // Down and up are queued together for both fingers before the next step, so a
                // single frame receives them all.
                for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
                    Service<Input>().touches.push_back({kind, finger, control->visibleRect.Center()});
                }
            }
            Step(whim.Range(1, 4));
        }
        RunFor(3);
        // Closing one thing may uncover another, so both ways out are tried twice before Home.
        for (const char* wayOut : {"Close", "Back", "Close", "Back", "Home"}) {
            if (CanvasProbe::FindControl(wayOut)) Press(wayOut), RunFor(1);
        }
        ASSERT_TRUE(Gui().homeScreen->IsActiveInHierarchy()) << "round " << round;
        EXPECT_FALSE(SingletonSceneManager::Instance()->IsBlockingTouches());
        EXPECT_EQ(Scene().worldSpeed, 1);
    }
}

}  // namespace vx
