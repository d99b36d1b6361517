/*
 * Runs the ad code against services whose outcomes are scripted and a clock that the test moves. A
 * typical test brings the ads to a ready state, scripts how the next service call ends, asks for
 * an ad through Ads(), lets time pass, and then reads the callback count in calls and the event
 * log. The log is shared state: taking events empties it, so setup takes them once to keep its own
 * events out of the checks. Relaunch comes before setup wherever one test goes through several
 * cases.
 */
#include <thread>

#include "core/services/CustomNotifyText.h"
#include "engine/Time.h"
#include "engine/scene/World.h"
#include "shop/OnMainThread.h"
#include "shop/ShopTest.h"
#include "shop/ads/AppOpenAdManager.h"
#include "shop/ads/MaxInstances.h"

namespace vx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class AdsTest : public ShopTest {
protected:
    static MaxInstances& Mediator() { return Ads().GetObject().Require<MaxInstances>(); }

    /// Skips the opening minutes: both ads are loaded and the pacing allows an interstitial.
    void StartWithAdsReady() {
        // Services must be started before the quest and the timers are set and the loads
        // requested. Quest 5 matters because quest 4 still closes the gate, and even one second
        // left on timeShowInterValue does too. Settle lets both loads end before their events are
        // dropped.
        StartServices();
        UserData().userQuest.currentMainQuestID = 5;
        Ads().timeShowInterValue = Ads().timeLoadInterValue = 0;
        Mediator().LoadInterstitial();
        Mediator().LoadRewardedAd();
        Settle();
        TakeEvents();
    }

    /// The shipped remote configuration has them off.
    void LoadAppOpenAd() {
        Tracker().showOpenAds = true;
        AppOpenAdManager::Instance()->LoadAd();
        Settle();
    }

    // The pause and the return happen without time passing between them, so a test that needs a
    // long absence advances the clock itself first.
    void LeaveAndComeBack() {
        Service<World>().SendPause(true);
        Service<World>().SendPause(false);
        Settle();
    }
};

TEST_F(AdsTest, TheStartEndsWithoutAnalytics) {
    // Brackets the callback between two checks. A failure leaves only the 1.5 second delay, so it
    // falls between 1.4 and 1.7 seconds. A service that stays silent is given up after 5 seconds,
    // so it falls between 6.4 and 6.7.
    for (const auto& [outcome, seconds] : {std::pair{Outcome::Fail, 0.0}, {Outcome::Never, 5.0}}) {
        Relaunch();
        calls = 0;
        Script(ServiceName::Analytics, outcome);
        Tracker().InitRemoteConfig();
        Ads().LoadAds(countCall, 1.5f);
        RunFor(seconds + 1.4);
        EXPECT_EQ(calls, 0);
        RunFor(0.3);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Tracker().initDone());
        EXPECT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
    }
    // Exactly one error is left by the two rounds together; a second one would fail the match.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("UnavailableOther")));
}

TEST_F(AdsTest, TheFirstAdsAreLoadedAfterMinutesOfGameTime) {
    StartServices();
    TakeEvents();
    // Ten seconds at scale zero must not count towards the wait. The last check shows it: 219 + 40
    // + 2 = 261 scaled seconds leave 39 of a countdown from 300, whereas counting the frozen ten
    // would leave 29.
    Time::SetScale(0);
    RunFor(10);
    Time::SetScale(1);
    RunFor(219);
    EXPECT_THAT(TakeEvents("CallLoad"), IsEmpty());
    RunFor(40);
    EXPECT_THAT(TakeEvents("CallLoad"), ElementsAre("AdsInter_CallLoad"));
    RunFor(2);
    EXPECT_THAT(TakeEvents("CallLoad"), ElementsAre("AdsReward_CallLoad"));
    EXPECT_NEAR(Ads().timeShowInterValue, 39, 1);
}

TEST_F(AdsTest, ASmallDeviceLoadsNoInterstitial) {
    // Memory is set before the relaunch so that the new start meets the small device.
    platform->GetDevice().memoryMegabytes = 3900;
    Relaunch();
    StartWithAdsReady();
    // False means that the gate was passed but no interstitial was there to show. The caller is
    // still called back at once, so the game goes on. A closed gate, by contrast, returns true.
    EXPECT_FALSE(Ads().ShowInter(countCall, "Door"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsWaiting());
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(AdsInter_TriggerShow Placement="Door")", R"(AdsInter_PassedLogic Placement="Door")",
                            R"(AdsInter_CallShow Placement="Door")"));
}

TEST_F(AdsTest, TheGateLetsTheCallerGoOnAtOnce) {
    // Each action closes one gate that StartWithAdsReady has just opened, which is why it runs
    // after that setup: run earlier, the quest and the cool-down would be overwritten.
    const std::pair<const char*, Action> reasons[] = {
        {"an early quest", [] { UserData().userQuest.currentMainQuestID = 4; }},
        {"the cool-down", [] { Ads().timeShowInterValue = 1; }},
        {"development", [] { Ads().dontShowForTest = true; }},
        {"ads removed", [this] { Buy(ShopProductNames::remove_ads); }}};
    for (const auto& [reason, close] : reasons) {
        SCOPED_TRACE(reason);
        Relaunch();
        StartWithAdsReady();
        close();
        calls = 0;
        EXPECT_TRUE(Ads().ShowInter(countCall, "Door"));
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(IsWaiting());
        // A lone TriggerShow, with no PassedLogic after it, shows that the request stopped at the
        // gate and not at a missing ad.
        EXPECT_THAT(TakeEvents("AdsInter"), ElementsAre(StartsWith("AdsInter_TriggerShow")));
    }
}

TEST_F(AdsTest, AnInterstitialCallsBackOnceHoweverItEnds) {
    for (const Outcome outcome : {Outcome::Succeed, Outcome::CloseEarly, Outcome::Fail, Outcome::Never}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        Relaunch();
        StartWithAdsReady();
        calls = 0;
        Script(ServiceName::Ads, outcome);
        EXPECT_TRUE(Ads().ShowInter(countCall, "Door"));
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(IsWaiting());
        // Ten seconds also cover the outcome that sends no answer, where only a time limit can
        // release the waiting caller.
        RunFor(10);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(IsWaiting());
        // About 300 seconds are set and ten have run, leaving some 290. This holds for the failed
        // ad as well, so a failure does not allow another try at once.
        EXPECT_GT(Ads().timeShowInterValue, 289);
    }
}

TEST_F(AdsTest, OnlyARewardedAdWatchedToItsEndPays) {
    // The flags are separate because they differ: isShown is what ShowReward returns, pays is
    // whether the callback runs, and counts covers both reward totals and the interstitial
    // cool-down. A failed or silent ad counts without paying, while one closed early does neither.
    const struct {
        Outcome outcome;
        bool isShown, pays, counts;
    } cases[] = {{Outcome::Succeed, true, true, true},   {Outcome::CloseEarly, true, false, false},
                 {Outcome::Fail, true, false, true},     {Outcome::Never, true, false, true},
                 {Outcome::NoFill, false, false, false}, {Outcome::Refuse, false, false, false}};
    for (const auto& [outcome, isShown, pays, counts] : cases) {
        SCOPED_TRACE(static_cast<int>(outcome));
        Relaunch();
        StartWithAdsReady();
        calls = 0;
        // The totals are compared with exactly 0 or 1, so what the previous case added has to go.
        UserOfferData() = {};
        Script(ServiceName::Ads, outcome);
        EXPECT_EQ(Ads().ShowReward(countCall, "Chest"), isShown);
        EXPECT_EQ(Ads().textNotify->IsActive(), !isShown);
        RunFor(10);
        EXPECT_EQ(calls, pays);
        EXPECT_EQ(UserOfferData().totalRewardCount, counts);
        EXPECT_EQ(UserOfferData().dailyRewardCount, counts);
        EXPECT_EQ(Ads().timeShowInterValue > 0, counts);
        EXPECT_FALSE(IsWaiting());
        EXPECT_TRUE(Ads().rewardedVideoAvailability);
    }
}

TEST_F(AdsTest, TheLateFailureOfOneAdDoesNotTakeTheRewardOfTheNext) {
    StartWithAdsReady();
    ASSERT_TRUE(Ads().ShowReward(countCall, "Chest"));
    // The results are fed in by hand. The failure must leave the pending reward in place, the
    // first success uses it up, and the second finds nothing to pay, hence one call.
    Ads().OnRewardShowResult(false);
    Ads().OnRewardShowResult(true);
    Ads().OnRewardShowResult(true);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsTest, ARewardedAdReportsEachStepInOrder) {
    StartWithAdsReady();
    Script(ServiceName::Ads, Outcome::Succeed);
    Ads().ShowReward({}, "Chest");
    Settle();
    // The order is part of the check: the next ad is requested after the reward is received but
    // before the closing is reported.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(AdsReward_ClickButton Placement="Chest")", R"(AdsReward_PassedLogic Placement="Chest")",
                            R"(AdsReward_CallShow Placement="Chest")", R"(AdsReward_Displayed Placement="Chest")",
                            "attribution af_rewarded", "af_Rewards_Day_01_00", "attribution af_Rewards_Day_01_00",
                            StartsWith(R"(ad_impression ad_platform="local" ad_unit_name=)"),
                            StartsWith("attribution ad_revenue"), R"(AdsReward_ReceivedReward Placement="Chest")",
                            "AdsReward_CallLoad", R"(AdsReward_Closed Placement="Chest")", "AdsReward_LoadDone"));
}

TEST_F(AdsTest, AnEarlyRequestStartsALoadThatIsRetriedEverMoreRarely) {
    StartServices();
    // Seven refusals cover the load started by ShowReward and the first six retries; the seventh
    // retry succeeds, after the last delay in the list.
    Script(ServiceName::Ads, Outcome::NoFill, 7);
    EXPECT_FALSE(Ads().ShowReward(countCall, "Chest"));
    Settle();
    int failures = 0;
    // The delay doubles from 2 up to 64 seconds and then stays there, which the repeated last
    // value checks.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) {
        SCOPED_TRACE(delay);
        EXPECT_THAT(TakeEvents("LoadFail"),
                    ElementsAre(fmt::format(R"(AdsReward_LoadFail failcount={} errormsg="NoFill")", ++failures)));
        RunFor(delay - 0.6);
        // This works because a filtered take empties the whole log, including the AdsReward events
        // that did not match "LoadFail". The two runs add up to the delay plus 0.02 seconds, just
        // enough to pass the retry.
        EXPECT_THAT(TakeEvents("AdsReward"), IsEmpty());
        RunFor(0.62);
    }
    EXPECT_TRUE(Ads().rewardedVideoAvailability);
    // The press that came too early is not paid later, although an ad has arrived since.
    EXPECT_EQ(calls, 0);
}

TEST_F(AdsTest, AnAnswerFromAnotherThreadWaitsForTheMainOne) {
    std::string heard;
    const auto listener = OnMainThread([&](const std::string& event) { heard = event; });
    // The string is a temporary of the other thread and is destroyed before join returns, so the
    // wrapper has to hold its own copy until Step delivers it.
    std::jthread([&] { listener(std::string("an event that is gone when it is handled")); }).join();
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "an event that is gone when it is handled");
}

TEST_F(AdsTest, AnAppOpenAdGreetsOnlyAPlayerWhoLeftByThemselves) {
    StartWithAdsReady();
    EXPECT_FALSE(AppOpenAdManager::Instance()->IsAdAvailable());
    LoadAppOpenAd();
    TakeEvents();
    Script(ServiceName::AppOpen, Outcome::Succeed);
    LeaveAndComeBack();
    const Lines events = TakeEvents("AdsAOA");
    EXPECT_THAT(events, Contains("AdsAOA_CallShow").Times(1));
    EXPECT_THAT(events, testing::IsSupersetOf({"AdsAOA_Displayed", "AdsAOA_Closed", "AdsAOA_LoadDone"}));

    // The rewarded ad stays open, so this absence belongs to the ad and must not bring up an
    // app-open ad on return.
    Script(ServiceName::Ads, Outcome::Never);
    Ads().ShowReward({}, "Chest");
    LeaveAndComeBack();
    EXPECT_THAT(TakeEvents("AdsAOA"), IsEmpty());

    // After four hours the request passes the gate again, but the ad loaded before the jump no
    // longer counts as available.
    platform->GetClock().Advance(TimeSpan::FromHours(4));
    LeaveAndComeBack();
    EXPECT_THAT(TakeEvents("AdsAOA"), ElementsAre("AdsAOA_TriggerShow", "AdsAOA_PassedLogic", "AdsAOA_NotAvailable"));
}

TEST_F(AdsTest, AnAppOpenAdLoadedBeforeAdsWereRemovedIsNotShown) {
    StartServices();
    LoadAppOpenAd();
    ASSERT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
    // Buying after the load tests the check made when showing, since the loaded ad is already
    // there.
    Buy(ShopProductNames::remove_ads);
    LeaveAndComeBack();
    EXPECT_THAT(TakeEvents("AdsAOA_CallShow"), IsEmpty());
}

TEST_F(AdsTest, AppOpenLoadingGivesUpAfterThreeTiersAndStartsOverWhenAsked) {
    // Five refusals are split over two requests: the first uses three and gives up, the second
    // uses the other two and succeeds on its third tier.
    Script(ServiceName::AppOpen, Outcome::NoFill, 5);
    LoadAppOpenAd();
    EXPECT_EQ(TakeEvents("AdsAOA_CallLoad").size(), 3);
    EXPECT_FALSE(AppOpenAdManager::Instance()->IsAdAvailable());
    LoadAppOpenAd();
    EXPECT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
}

}  // namespace
}  // namespace vx
