/*
 * Paces the ads and carries the game's callback from a request to the end of its ad. ShowReward
 * and ShowInter hand a request to MaxInstances and, once an ad is accepted, store the callback and
 * mark the app-open flag. Results come back through OnInterShowResult and OnRewardShowResult, and
 * both end in FinishAd, which restarts the interstitial timer and queues the callback.
 * OnCreatedSingleton has to run first, as it fills _maxInstances.
 */
#include "shop/ads/AdsController.h"

#include "core/save/SavedData.h"
#include "core/services/CustomNotifyText.h"
#include "core/services/DeviceChecking.h"
#include "core/services/FontHandler.h"
#include "core/services/WaitAdsScreen.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "platform/services/SocialNetwork.h"
#include "shop/ads/AppOpenAdManager.h"
#include "shop/ads/MaxInstances.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/purchase/IAPController.h"

namespace vx {

constexpr double ANALYTICS_PATIENCE_SECONDS = 5;
constexpr int FIRST_QUEST_WITH_INTERSTITIALS = 5;

VX_REGISTER(AdsController);

void AdsController::Describe(Fields& f) {
    f.Add("testAds", testAds);
    f.Add("dontShowForTest", dontShowForTest);
    f.Add("InitAOA", InitAOA);
    f.Add("android_OpenAdIDs", android_OpenAdIDs);
    f.Add("ios_OpenAdIDs", ios_OpenAdIDs);
    f.Require("waitScreen", waitScreen);
    f.Require("textNotify", textNotify);
    f.Operation("RequestBanner", this, &AdsController::RequestBanner);
    f.Operation("HideBanner", this, &AdsController::HideBanner);
    f.Operation("ToggleMrec", this, &AdsController::ToggleMrec);
}

void AdsController::Validate() const {
    GetObject().Require<MaxInstances>();
    // LoadTier indexes this list by tier with at(), so a shorter list would throw at a later tier.
    Expect(!InitAOA || android_OpenAdIDs.size() == AppOpenAdManager::TIER_COUNT, "app-open ads need {} unit ids",
           AppOpenAdManager::TIER_COUNT);
}

void AdsController::OnCreatedSingleton() {
    GetObject().Persist();
    _maxInstances = GetObject().Require<MaxInstances>();
    _maxInstances->maxCallback = this;
    int tier = 0;
    for (std::string& id : android_OpenAdIDs)
        id = Platform::Get().configuration.Text(fmt::format("appOpenUnit{}", ++tier), id);
}

void AdsController::OnUpdate() {
    // Stopping at exactly 0 matters to CanLoadAds, which compares with ==: 0.01 left and a frame
    // of 0.02 give 0, not -0.01.
    for (double* timer : {&timeShowInterValue, &timeShowReOffer, &timeLoadInterValue}) {
        *timer = std::max(0.0, *timer - Time::Delta());
    }
}

void AdsController::LoadAds(Action done, float timeload) {
    // Holds back LoadInterstitial, which returns early until this has run down to 0.
    timeLoadInterValue = DeviceChecking::Instance()->timeLoadFirstAds;
    StartRoutine(IEStart(std::move(done), timeload));
    textNotify->text->SetFont(FontHandler::GetFontAsset(true));
    Services::Get().GetSocialNetwork().Init();
}

Routine AdsController::IEStart(Action done, float timeload) {
    co_await EndOfFrame();
    // The limit is in real time, so a stopped game clock does not move it: a wait begun at 100
    // gives up at 105.
    const double deadline = Time::RealNow() + ANALYTICS_PATIENCE_SECONDS;
    co_await Until([deadline] {
        const Ref<FirebaseManager> analytics = FirebaseManager::Instance();
        return (analytics && (analytics->initDone() || analytics->initFailed())) || Time::RealNow() >= deadline;
    });
    Log::Catch("starting the ads", [this] {
        _maxInstances->InitMAXSDK();
        if (InitAOA) AppOpenAdManager::Instance()->LoadAd();
    });
    co_await Seconds(timeload);
    Call(done);
}

bool AdsController::ShowReward(Action callback, std::string placement) {
    LogEvent("AdsReward_ClickButton", {{"Placement", placement}});
    if (dontShowForTest) {
        Call(callback);
        return true;
    }
    waitScreen->ShowScreen(true);
    if (!_maxInstances->ShowRewardedAd(placement)) {
        waitScreen->HideScreen();
        // Switching it off first makes the switch-on a real change even when an earlier notice is
        // still active.
        textNotify->SetActive(false);
        textNotify->SetActive(true);
        return false;
    }
    // Kept only now, so that a request that finds no ad cannot take over the reward of one that is playing.
    _rewardCallback = std::move(callback);
    // The coming pause is the ad's own: AppOpenAdLauncher marks LeftByPlayer only from Idle, so
    // the return brings no app-open ad.
    AppOpenAdManager::Instance()->OpenAdsFlag = OpenAdsState::InOwnAd;
    return true;
}

bool AdsController::ShowInter(Action callback, std::string placement) {
    LogEvent("AdsInter_TriggerShow", {{"Placement", placement}});
    // Kept because it is also the return value: a paused request gives true without asking
    // MaxInstances, a missing ad gives false.
    const bool isPaused = interPause();
    if (isPaused || !_maxInstances->ShowInterstitial(placement)) {
        Call(callback);
        return isPaused;
    }
    waitScreen->ShowScreen(true);
    _interCallback = std::move(callback);
    AppOpenAdManager::Instance()->OpenAdsFlag = OpenAdsState::InOwnAd;
    return true;
}

bool AdsController::interPause() const {
    return AreAdsRemoved() || dontShowForTest || timeShowInterValue > 0 ||
           UserData().CurrentMainQuestID() < FIRST_QUEST_WITH_INTERSTITIALS;
}

bool AdsController::AreAdsRemoved() {
    const Ref<IAPController> purchases = IAPController::Instance();
    return purchases && purchases->AdsRemoved();
}

void AdsController::OnInterShowResult(bool) {
    // Taking the callback out leaves an empty one, so a second result for the same ad cannot run
    // it twice. A failed display ends here too, so the game goes on either way.
    FinishAd(std::exchange(_interCallback, {}));
}

void AdsController::OnRewardShowResult(bool complete) {
    ++UserOfferData().totalRewardCount;
    ++UserOfferData().dailyRewardCount;
    // A failure leaves the callback alone: one that comes late belongs to an earlier ad than the callback does.
    FinishAd(complete ? std::exchange(_rewardCallback, {}) : Action());
}

void AdsController::FinishAd(Action callback) {
    // Rewarded ads restart this timer as well, so the wait for the next interstitial also counts
    // from them.
    timeShowInterValue = FirebaseManager::Instance()->timeShowInters;
    // The queued task owns the callback, which leaves the members free for a new request. The wait
    // screen is hidden before the callback runs, so a callback that asks for another ad keeps that
    // ad's wait screen.
    Platform::Get().dispatcher.Enqueue(Guard([this, callback = std::move(callback)] {
        waitScreen->HideScreen();
        Call(callback);
    }));
}

void AdsController::RequestBanner() {
    if (!AreAdsRemoved() && !dontShowForTest) _maxInstances->ShowBaner();
}

void AdsController::HideBanner() {
    _maxInstances->HideBaner();
}

void AdsController::ToggleMrec() {
    if (!AreAdsRemoved()) _maxInstances->ToggleMRecVisibility();
}

}  // namespace vx
