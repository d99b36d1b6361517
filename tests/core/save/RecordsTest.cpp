/*
 * Checks the rules that records keep by themselves: lookups that create, free plays that refill,
 * classes of players and the daily reset. Times are set relative to the platform's clock, so no
 * test has to wait.
 */
#include "core/GameTest.h"
#include "core/save/DailyHandler.h"

namespace vx {
namespace {

using RecordsTest = GameTest;

TEST_F(RecordsTest, WorldRecordsAreMadeOnceAndSurviveTheirListGrowing) {
    const auto map = WorldData().GetMapDataRuntime(2);
    const auto npc = map->GetNPCDataRuntime(7);
    const auto area = map->GetFishingAreaDataRuntime(7);
    // Id 7 exists already, so a hundred lookups end with 100 records and not 101. The handles
    // taken before must still name the same records after the list has grown.
    for (int id = 0; id < 100; ++id) WorldData().GetMapDataRuntime(2)->GetNPCDataRuntime(id);
    EXPECT_EQ(map->listNpcDataRuntime.Count(), 100);
    EXPECT_EQ(map->GetNPCDataRuntime(7), npc);
    EXPECT_EQ(map->GetFishingAreaDataRuntime(7), area);
    EXPECT_EQ(map->GetIndoorDataRuntime(3, 1), map->GetIndoorDataRuntime(3, 1));
    // Indoor records are told apart by id and layer together.
    EXPECT_NE(map->GetIndoorDataRuntime(3, 0), map->GetIndoorDataRuntime(3, 1));
}

TEST_F(RecordsTest, FreePlaysComeBackEveryFiveMinutesAway) {
    const DateTime now = platform->GetClock().Now();
    // Each full five minutes gives one play up to 10: after 17 minutes, 3 becomes 6. A day and 3
    // minutes counts as the whole time and not as 3 minutes. A count of 12 is cut to 10, except
    // when the time lies five minutes ahead.
    const std::tuple<int, int, int> cases[] = {{3, 17, 6},           {9, 120, 10}, {12, 1, 10},
                                               {3, 24 * 60 + 3, 10}, {12, -4, 10}, {12, -5, 12}};
    for (const auto& [left, minutesAway, expected] : cases) {
        MinigameParticipate plays{.freeLeftCount = left};
        plays.SetTimeCanParticipateFreeAddFiveMin(now.AddMinutes(-minutesAway));
        plays.UpdateLives();
        EXPECT_EQ(plays.freeLeftCount, expected) << minutesAway;
        EXPECT_EQ(plays.CanParticipateFree(now), minutesAway >= 5);
    }
    MinigameParticipate neverGranted;
    neverGranted.UpdateLives();
    EXPECT_EQ(neverGranted.freeLeftCount, 10);
}

TEST_F(RecordsTest, PlayersAreClassedByAdsAndMoney) {
    using enum UserType;
    // Ten rewards in a day or 30 in all reach UserReward2, and 9 with 29 falls just short of both.
    const std::tuple<int, int, float, UserType> cases[] = {
        {4, 15, 0, UserFree},     {5, 5, 0, UserReward1},  {9, 29, 0, UserReward1}, {3, 20, 0, UserIAP2},
        {10, 10, 0, UserReward2}, {0, 30, 0, UserReward2}, {3, 20, 2.5f, UserIAP1}, {12, 40, 5, UserIAP2}};
    for (const auto& [daily, total, money, expected] : cases) {
        const UserOffer offer{.totalRewardCount = total, .dailyRewardCount = daily, .moneySpent = money};
        EXPECT_EQ(offer.userClassify(), expected) << daily << " " << total << " " << money;
    }
}

TEST_F(RecordsTest, ANewDayResetsTheDailiesButNotTheBoard) {
    XmasEventDataRuntime& event = UserData().xmasEventData;
    event = {.winSortClaimed = true, .currentBlock = 9, .achievementClaimed = {5}};
    DailyData().dailyRewardDataRuntime.hasClaimedRewardToday = true;
    int raised = 0;
    DailyHandler::OnNotifyDailyChanged().Add([&] { ++raised; });
    DailyHandler::Init(false);
    DailyHandler::Init(true);

    // The second Init falls on the same day and must not announce the change again.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(event.hasClaimedDiceToday && !event.winSortClaimed);
    // Progress on the board and its claimed achievements carry over to the next day.
    EXPECT_TRUE(event.currentBlock == 9 && event.achievementClaimed.size() == 1);
    EXPECT_TRUE(OtherData().notifyDaily && !DailyData().dailyRewardDataRuntime.hasClaimedRewardToday);
    EXPECT_EQ(UserData().lastTimeUserEnterGame, platform->GetClock().Now().Date());
}

}  // namespace
}  // namespace vx
