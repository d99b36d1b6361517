/*
 * Drives the journey screen through real button presses and reads its look back as one short
 * string, so a single comparison covers tabs, panels and background together. The tests open the
 * screen through the fixture's Open, press tabs by name, and raise the events the screen listens
 * to. The last test leaves the screen alone and steps a countdown popup second by second until it
 * closes itself.
 */
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "progression/JourneyTest.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/journey/ComingSoonPopup.h"
#include "ui/home/HomeScreen.h"

namespace vx {
namespace {

using JourneyScreenTest = JourneyTest;

/// Which tab looks chosen, which panels show and which background is up, as "tab panels background".
std::string Looks(const JourneyScreen& screen) {
    const Object* toggles[] = {screen.questToggle.Get(), screen.achievementToggle.Get(), screen.dailyToggle.Get()};
    const Button* buttons[] = {screen.questTabBtn.Get(), screen.achievementTabBtn.Get(), screen.dailyTabBtn.Get()};
    const std::vector<Ref<Object>>* panels[] = {&screen.questPanels, &screen.achievementPanels, &screen.dailyPanels};
    std::string looks;
    for (int tab = 0; tab < 3; ++tab) {
        // The chosen tab's button must not be pressable, while the other two must be. This check
        // runs on each call of Looks, so every string comparison below also covers it.
        EXPECT_EQ(toggles[tab]->IsActive(), !buttons[tab]->IsInteractable()) << tab;
        if (toggles[tab]->IsActive()) looks += std::to_string(tab);
    }
    looks += ' ';
    for (int tab = 0; tab < 3; ++tab) {
        // A tab adds its digit when all its panels are active, so a half shown tab adds nothing.
        // "1 1 1" therefore means tab 1 is chosen, its panels show, and no other tab's set is
        // fully up.
        if (std::ranges::all_of(*panels[tab], [](const Ref<Object>& panel) { return panel->IsActive(); }))
            looks += std::to_string(tab);
    }
    for (int tab = 0; tab < 3; ++tab) {
        if (screen.background->GetSprite() == screen.backgroundSprites[tab]) looks += " " + std::to_string(tab);
    }
    return looks + (screen.panelBackground->IsEnabled() ? " sheet" : "");
}

TEST_F(JourneyScreenTest, EachTabShowsItsOwnPanelsAndEveryShowingStartsOnTheQuests) {
    JourneyScreen& screen = Open();
    EXPECT_EQ(Looks(screen), "0 0 0");
    Press("AchievementTab");
    EXPECT_EQ(Looks(screen), "1 1 1 sheet");
    Press("DailyTab");
    EXPECT_EQ(Looks(screen), "2 2 2 sheet");
    Press("Back");
    EXPECT_EQ(Gui().ActiveScreen(), static_cast<BaseScreen*>(Gui().homeScreen.Get()));
    Open();
    EXPECT_EQ(Looks(screen), "0 0 0");
}

TEST_F(JourneyScreenTest, TheDotsFollowTheEventsWhileShownAndTheFlagsAtEachShowing) {
    OtherData().notifyDaily = true;
    JourneyScreen& screen = Open(JourneyScreen::ACHIEVEMENT_TAB);
    EXPECT_TRUE(screen.notifyDaily->IsActive());
    EXPECT_FALSE(screen.notifyAchievememt->IsActive());

    UserData().AddCoin(100000, "test");
    EXPECT_TRUE(screen.notifyAchievememt->IsActive());

    Gui().ShowHomeScreen();
    RunFor(1);
    OtherData().notifyAchievement = false;
    OtherData().notifyDaily = false;
    // Raised while the home screen is up, the event must leave the dot as it was, even though its
    // flag is now false. The next Open reads both flags again and clears the dots.
    AchievementHandler::OnNotifyAchievementChanged().Raise();
    EXPECT_TRUE(screen.notifyAchievememt->IsActive());
    Open();
    EXPECT_FALSE(screen.notifyAchievememt->IsActive() || screen.notifyDaily->IsActive());
}

TEST_F(JourneyScreenTest, TheThanksCountFiveSecondsAndThenClose) {
    ComingSoonPopup& popup =
        Template<>("ui/popups/coming_soon").Instantiate(&Gui().GetObject()).Require<ComingSoonPopup>();
    popup.Show();
    popup.Init("Soon");
    EXPECT_EQ(popup.textComingSoon->Text(), "Soon");
    popup.StartCountdown();
    std::vector<std::string> counted;
    // The text is read before each second runs, so the five entries go from 5 down to 1. The popup
    // is then expected to be gone after a sixth second.
    for (int second = 0; second < 5; ++second) {
        counted.push_back(popup.textComingSoon->Text());
        RunFor(1);
    }
    EXPECT_EQ(counted.front(), "Thank for rating !\n\n <size=50>Auto close after 5.</size>");
    EXPECT_THAT(counted.back(), testing::HasSubstr("after 1."));
    RunFor(1);
    EXPECT_FALSE(popup.IsActive());
}

}  // namespace
}  // namespace vx
