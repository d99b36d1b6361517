/*
 * Checks how free plays come back and when the tiles of the minigame hub unlock. A panel works on
 * the participation record it is given: on Init it adds one play for every whole five minutes
 * since the last grant, up to ten, and then runs a tick that may grant the play now due. While the
 * hub stays shown, only ticks grant plays, however far the clock jumps. The clock is moved by
 * hand, so hours away, sleep and a closed game can all be played through in seconds.
 */
#include "core/data/DataConfigManager.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "minigames/hub/MinigamePanel.h"
#include "minigames/hub/MinigameScreen.h"
#include "minigames/rps/RPSScreen.h"
#include "platform/Platform.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

using MinigameHubTest = GameplayTest;

// Valid only while a hub exists: a hub left hidden long enough is destroyed, and a reference taken
// before that must not be used after it.
MinigameScreen& Hub() {
    return *GuiManager::Instance()->minigameScreen;
}

TEST_F(MinigameHubTest, RefreshCatchesUpOnTimeAwayAndThenRunsOneTick) {
    const DateTime now = RealTimeCounter::Now();
    // The two spans place the record's dates around now: the last grant lies that far in the past
    // and the next play is due that far ahead, a negative span meaning overdue. For 17 minutes
    // away, 17 / 5 gives 3 whole steps, so 3 becomes 6, and the overdue tick makes it 7.
    struct Case {
        const char* name;
        int plays;
        TimeSpan sinceGrant;
        TimeSpan untilDue;
        int playsAfter;
        std::string timer;
        std::string shown;
    };
    const Case cases[] = {
        // The earliest date counts as time away.
        {"never granted", 5, TimeSpan(), TimeSpan(), 10, "<color=white>Full", "10"},
        // Three come back for the 15 whole minutes, and the due tick adds one more; its texts wait for the next tick.
        {"17 minutes away", 3, TimeSpan::FromMinutes(17), TimeSpan::FromMinutes(-12), 7, "", ""},
        {"waiting", 7, TimeSpan::FromSeconds(100), TimeSpan::FromSeconds(200), 7, "<color=green>03:20</color>", "7"},
        {"nine and due", 9, TimeSpan::FromMinutes(4), TimeSpan(), 10, "", ""},
        {"full already", 10, TimeSpan::FromMinutes(60), TimeSpan::FromMinutes(-55), 10, "<color=white>Full", "10"},
    };
    // Builds a bare tile of its own, whose panel finds its labels, lock and button by the names of
    // the children.
    Object& tile = Spawn(R"({"children": [{"name": "Count", "Label": {}}, {"name": "Timer", "Label": {}},
        {"name": "Lock"}, {"name": "Go", "Button": {}}],
        "MinigamePanel": {"ticketTxt": "Count", "timerTxt": "Timer", "lockMinigameGO": "Lock", "btnMinigame": "Go"}})");
    MinigamePanel& panel = *tile.Get<MinigamePanel>();
    for (const Case& c : cases) {
        MinigameParticipate record{.freeLeftCount = c.plays};
        // Compared as strings, since comparing two char pointers would compare addresses. The case
        // that is skipped keeps the record's default dates, which is what makes it count as never
        // granted.
        if (c.name != std::string("never granted")) {
            record.timeSetParticipateFree = now - c.sinceGrant;
            record.timeCanParticipateFree = now + c.untilDue;
        }
        // The panel is shared by the cases, so old texts are wiped first. An empty text afterwards
        // then means that the tick granted a play and wrote nothing.
        panel.timerTxt->SetText("");
        panel.ticketTxt->SetText("");
        // Init changes the record in place, so the count is read from the record afterwards.
        panel.Init(record);
        EXPECT_EQ(record.freeLeftCount, c.playsAfter) << c.name;
        EXPECT_EQ(panel.timerTxt->Text(), c.timer) << c.name;
        EXPECT_EQ(panel.ticketTxt->Text(), c.shown) << c.name;
    }
}

TEST_F(MinigameHubTest, WhileShownAtMostOnePlayComesBackEachFiveMinutesAndACreatedHubCatchesUp) {
    MonsterRaceDataRuntime& race = MinigameData().monsterRaceDataRuntime;
    race.hasPlayed = true;
    race.participate.freeLeftCount = 2;
    race.participate.SetTimeCanParticipateFreeAddFiveMin(RealTimeCounter::Now());
    Gui().ShowMinigameScreen();
    RunFor(1);
    EXPECT_EQ(race.participate.freeLeftCount, 2);

    // The device sleeps for half an hour under the shown hub: only the tick that wakes up grants a play.
    platform->GetClock().Advance(TimeSpan::FromMinutes(30));
    // The first tick after the jump grants one play and sets the next one five minutes ahead, and
    // later ticks write the texts. With two seconds of the new 05:00 gone, the timer reads 04:58.
    RunFor(2.5);
    EXPECT_EQ(race.participate.freeLeftCount, 3);
    EXPECT_EQ(Hub().monsterRacingPanel->ticketTxt->Text(), "3");
    EXPECT_EQ(Hub().monsterRacingPanel->timerTxt->Text(), "<color=green>04:58</color>");

    // Hidden long enough, the hub goes; the one made next catches up on the time since the last grant.
    Gui().ShowHomeScreen();
    // Long enough hidden for the hub to be destroyed; the assertion makes sure that the next
    // showing really makes a new one.
    RunFor(125);
    ASSERT_FALSE(Gui().minigameScreen);
    platform->GetClock().Advance(TimeSpan::FromMinutes(21));
    Gui().ShowMinigameScreen();
    RunFor(1);
    // About 23 minutes have passed since the last grant, the 125 seconds included: four whole
    // steps of five minutes, and one play from the first tick.
    EXPECT_EQ(race.participate.freeLeftCount, 3 + 4 + 1);
}

TEST_F(MinigameHubTest, FreePlaysComeBackForTheTimeTheGameWasClosed) {
    MinigameData().monsterRaceDataRuntime.participate.freeLeftCount = 3;
    MinigameData().monsterRaceDataRuntime.participate.SetTimeCanParticipateFreeAddFiveMin(RealTimeCounter::Now());
    DataRuntimeManager::Instance()->SaveDataRuntime();
    // The engine starts anew on the saved data and the clock moves before any manager exists.
    // Configs are then loaded ahead of the save, and the scene comes last.
    StartEngine();
    platform->GetClock().Advance(TimeSpan::FromMinutes(17));
    Template<>("startup/managers").Instantiate();
    DataConfigManager::Instance()->Init();
    DataRuntimeManager::Instance()->Init();
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(2);
    // Loading the save grants nothing by itself; the count moves only once the hub is shown.
    EXPECT_EQ(MinigameData().monsterRaceDataRuntime.participate.freeLeftCount, 3);

    // Three for the fifteen whole minutes away, and one for the play that the first tick finds due.
    Gui().ShowMinigameScreen();
    RunFor(1);
    EXPECT_EQ(MinigameData().monsterRaceDataRuntime.participate.freeLeftCount, 7);
    EXPECT_EQ(MinigameData().sortGameDataRuntime.participate.freeLeftCount, 10) << "never granted";
}

TEST_F(MinigameHubTest, TilesStayLockedUntilPlayedOutsideAndTheHubNeverUnlocksOne) {
    Gui().ShowMinigameScreen();
    RunFor(1);
    MinigameScreen& hub = Hub();
    for (MinigamePanel* tile :
         {hub.RPSPanel.Get(), hub.monsterDigPanel.Get(), hub.monsterRacingPanel.Get(), hub.monsterSortPanel.Get()}) {
        EXPECT_TRUE(tile->lockMinigameGO->IsActive());
        EXPECT_FALSE(tile->btnMinigame->IsInteractable());
    }
    EXPECT_FALSE(hub.raceTicketPanel->IsActive());
    EXPECT_FALSE(hub.sortTicketPanel->IsActive());

    // Stands in for games played out in the world. The tiles read these flags when the hub is
    // shown again, hence the trip to the home screen, which is too short for the hub held in the
    // reference to be destroyed.
    MinigameData().monsterRaceDataRuntime.hasPlayed = true;
    MinigameData().rpsDataRuntime.hasPlayed = true;
    Gui().ShowHomeScreen();
    Gui().ShowMinigameScreen();
    RunFor(1);
    EXPECT_FALSE(hub.monsterRacingPanel->lockMinigameGO->IsActive());
    EXPECT_TRUE(hub.monsterRacingPanel->timerTxt->GetObject().IsActive());
    EXPECT_TRUE(hub.raceTicketPanel->IsActive());
    EXPECT_FALSE(hub.sortTicketPanel->IsActive());
    EXPECT_TRUE(hub.monsterDigPanel->lockMinigameGO->IsActive());

    Press("RPS");
    EXPECT_EQ(Gui().ActiveScreen(), static_cast<BaseScreen*>(Gui().rpsScreen.Get()));
    EXPECT_TRUE(MinigameData().rpsDataRuntime.hasPlayed);
    // Opening one game from the hub must not mark another as played, and so leaves the digging
    // tile locked.
    EXPECT_FALSE(MinigameData().diggingDataRuntime.hasPlayed);
}

}  // namespace
}  // namespace vx
