/*
 * Checks what Tracker() reports and remembers: session and day counts, event names and parameters,
 * remote configuration, and the checkpoints that set the interstitial interval or open offers.
 * Tests change the saved player data or the tracker's fields, call the tracker, and compare the
 * event log or the resulting fields. Relaunch separates what is stored from what lives only for
 * one run.
 */
#include "shop/ShopTest.h"
#include "support/LoopbackServer.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public ShopTest {
protected:
    void StartSession(int daysLater = 0) {
        // The clock moves before the relaunch, so the new session already starts on the later day.
        // With zero days it stays on the same day.
        platform->GetClock().Advance(TimeSpan::FromHours(24 * daysLater));
        Relaunch();
        Tracker().InitRemoteConfig();
        Settle();
    }
};

TEST_F(AnalyticsTest, SessionsAndDaysAreCountedAcrossRestarts) {
    StartSession();
    EXPECT_THAT(TakeEvents(), ElementsAre("First_Open_Detail", R"(Session_Start_Detail total_session="0")",
                                          R"(Session_Start session="1")", R"(Days_Played total="1")", "TVQ_CP00",
                                          R"(user-property personalized_ads_allowed value="YES")"));
    // Sessions two to five fall on the same day and log one Detail event each. This take also
    // empties the log for the next check.
    for (int i = 0; i < 4; ++i) StartSession();
    EXPECT_EQ(TakeEvents("Detail").size(), 4);
    // The sixth session has no Detail event any more, and a gap of thirty days adds one to
    // Days_Played: it counts days with a session, not days gone by.
    StartSession(30);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Session_Start session="6")", R"(Days_Played total="2")",
                                          testing::StartsWith("user-property")));
}

TEST_F(AnalyticsTest, TheFirstFiveAdsOfTheFirstSecondAndFourthDayAreReported) {
    for (int day = 0; day < 5; ++day) {
        StartSession(1);
        for (int i = 0; i < 6; ++i) Tracker().EventInters();
        const Lines events = TakeEvents("af_inters_day");
        // Ten events are five ads with two events each, the plain one and its attribution twin;
        // the sixth ad adds none. Days are numbered from 0, so 0, 1 and 3 report.
        ASSERT_EQ(events.size(), day == 2 || day == 4 ? 0 : 10) << day;
        if (events.empty()) continue;
        EXPECT_EQ(events.back(), fmt::format("attribution af_inters_day_05_0{}", day));
    }
}

TEST_F(AnalyticsTest, EventsKeepTheirNamesAndParameterTypes) {
    // Starting at 29 makes the two battles number 30 and 31: only the thirtieth also sends an
    // attribution event. The playtime of 2500 appears as Timecount 2, with the fraction cut off.
    Tracker().firebaseCached.battleStart = 29;
    UserData().playtime = 2500;
    Tracker().Event_BattleStart();
    Tracker().Event_BattleStart();
    Tracker().Event_StartQuest(-1, 0);
    Tracker().Event_EndQuest(3, 12);
    Tracker().Event_Interact("Interact_01", 104);
    Tracker().EventMinigameRace();
    Tracker().Event_FishingInteract();
    Tracker().Event_MonsterRaceXClaim(9);
    // Quotes in the expected text mark string parameters, and Opponent=104 without them is a
    // number. The quest call with -1 adds no event.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(Battle_Start total="30" Day="0")", "attribution af_StartBattle_030",
                            R"(Battle_Start total="31" Day="0")",
                            R"(Quest_Start_03_12 Day="0" BattleStart="31" Session="0" Timecount="2")",
                            R"(Interact_01 Opponent=104 Day="0")", "af_minigame_02_01", "attribution af_minigame_02_01",
                            R"(Fishing_Interact LevelFishing="0")", R"(Race_Xclaim LevelRace="09")"));
}

TEST_F(AnalyticsTest, ADamagedRecordCountsAsAbsent) {
    // A text cut short, a value that is not an object, and an object with one field of the wrong
    // type. In the last, battleWin could be read as 4 but must still be 0: one bad field discards
    // the whole record.
    for (const char* text : {"{\"battleWin\": 4", "[]", R"({"battleWin": 4, "totalDay": "many"})"}) {
        platform->settings.SetString("Firebase_checkpoint_event", text);
        Tracker().LoadCachedCheckpoint();
        EXPECT_EQ(Tracker().firebaseCached.battleWin, 0) << text;
        EXPECT_EQ(Tracker().firebaseCached.currentD, -1) << text;
    }
}

TEST_F(AnalyticsTest, ARemoteListThatCannotFillItsTargetLeavesItAndTheOtherKeysApply) {
    LoopbackServer server;
    // Lists that are too short or hold a non-number must leave their target as it was, and
    // user_Iap1_offer is absent altogether. Lists that are too long are cut: four of five names
    // and seven of eight codes are kept.
    server.Serve("/", {R"({"time_show_inters": 45, "check_points": "1_0_-1,2_0_-1", "inter_check_points": "a,b,c,d,e",
        "user_free_offer": "1,2,3", "user_reward1_offer": "1,2,3,x,5,6,7", "user_Iap2_offer": "7,6,5,4,3,2,1,0"})"});
    platform->configuration.Set("remoteConfigUrl", server.Url());
    // The tuple holds copies, so the values taken before the request do not change along with the
    // tracker.
    const auto kept = [] {
        return std::tuple(Tracker().checkPoints, Tracker().userFreeOffer.Codes(), Tracker().userReward1Offer.Codes(),
                          Tracker().userIap1Offer.Codes());
    };
    const auto before = kept();
    Tracker().InitRemoteConfig();
    // The answer comes over a real socket, so the loop sleeps in real time, for at least ten
    // seconds in all before it gives up. The interval of 45 is the sign that the configuration has
    // been applied.
    for (int i = 0; i < 2000 && Tracker().timeShowInters != 45; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(Tracker().timeShowInters, 45);
    EXPECT_EQ(kept(), before);
    EXPECT_THAT(Tracker().interCheckPoints, ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(Tracker().userIap2Offer.Codes(), ElementsAre(7, 6, 5, 4, 3, 2, 1));
    EXPECT_FALSE(Tracker().showOpenAds) << "an absent key reads as false";
}

TEST_F(AnalyticsTest, AnInterstitialCheckpointSetsTheIntervalOfThePlayersClass) {
    // Each row gives a player, the checkpoint's index and the expected interval. The player who
    // has paid gets 100,000,000 seconds, over three years, which in practice means no
    // interstitials.
    const std::tuple<UserOffer, int, float> cases[] = {
        {{}, 3, 120}, {{.totalRewardCount = 1000}, 0, 420}, {{.moneySpent = 0.99f}, 2, 100'000'000}};
    for (const auto& [player, checkpoint, seconds] : cases) {
        UserOfferData() = player;
        Tracker().ChangeTimeShowInter(Tracker().interCheckPoints[checkpoint]);
        // An unknown checkpoint must leave the interval just set unchanged.
        Tracker().ChangeTimeShowInter("999_0_-1");
        EXPECT_EQ(Tracker().timeShowInters, seconds);
    }
}

TEST_F(AnalyticsTest, OnlyTheFirstSevenOfferCheckpointsAreMarkedAndTheFirstMatchWins) {
    // A reference to the tracker's own list, so the edits below change what ShowPopupOffer matches
    // against.
    std::vector<std::string>& ids = Tracker().checkPoints;
    // The same id now stands at 2 and 5, and only 2 may be marked. Index 7 is past the first seven
    // and stays unmarked too.
    ids[5] = ids[2];
    ids[0] = "100_0_-1";
    for (const std::string& id : {ids[0], ids[2], ids[6], ids[7], std::string("999_0_-1")})
        Tracker().ShowPopupOffer(id);
    EXPECT_THAT(UserOfferData().checkpointsPassed, ElementsAre(0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0));
    // The first checkpoint was shown above but not marked; it is marked only once this flag is
    // set.
    UserOfferData().HasRateGame = true;
    Tracker().ShowPopupOffer(ids[0]);
    EXPECT_TRUE(UserOfferData().checkpointsPassed[0]);
}

TEST_F(AnalyticsTest, ABattleCheckpointIsReportedOnce) {
    const std::string id = Tracker().interCheckPoints[3];
    Tracker().Event_StartBattleCheckPoint(id);
    Tracker().Event_EndBattleCheckPoint(id);
    EXPECT_EQ(Tracker().timeShowInters, 120);
    EXPECT_THAT(TakeEvents(), ElementsAre(testing::EndsWith("_Start_" + id), testing::EndsWith("_End_" + id)));
    // The report survives the restart while the interval does not: it is back at 300, and a
    // checkpoint already reported does not set it to 120 again.
    Relaunch();
    Tracker().Event_StartBattleCheckPoint(id);
    Tracker().Event_EndBattleCheckPoint(id);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Tracker().timeShowInters, 300);
}

}  // namespace
}  // namespace vx
