/*
 * Runs the load, show and reload cycle of the interstitial, rewarded and rewarded-interstitial
 * ads. A show call hands over a ready ad or starts a load, and the service's answers arrive in the
 * handler of the format. There a failed load goes to Retry, which schedules the same loader again,
 * and a closed ad or a failed display loads the next one. Interstitial and rewarded results also
 * go to the AdsController through maxCallback, which has to be set before an ad is shown.
 * _placementStr is shared, so a log names the latest request.
 */
#include "base/Enum.h"
#include "core/services/DeviceChecking.h"
#include "core/template/Timer.h"
#include "platform/Platform.h"
#include "shop/ads/AdsController.h"
#include "shop/ads/MaxInstances.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {
namespace {

using enum AdEvent::Kind;

constexpr int MOST_DOUBLINGS = 6;
constexpr const char* FAILED_PLACEMENT = "failed";

bool IsOnline() {
    return Platform::Get().GetDevice().IsOnline();
}

void SetRewardAvailable(bool isAvailable) {
    AdsController::Instance()->rewardedVideoAvailability = isAvailable;
    AdsController::Instance()->Invoke_RewardedVideoAvailabilityCallback();
}

}  // namespace

void MaxInstances::LoadInterstitial() {
    // Retries and shows come through here too, so the gates are checked on each attempt. An early
    // return sends no request and schedules none; a later show that finds no ad tries again.
    if (!DeviceChecking::Instance()->canLoadInters || !AdsController::Instance()->CanLoadAds()) return;
    try {
        if (!IsOnline() || Mediation().IsReady(Interstitial())) return;
        LogEvent("AdsInter_CallLoad");
        Mediation().Load(Interstitial());
    } catch (const std::exception& error) {
        Log::Error("loading an interstitial ad: {}", error.what());
        LogEvent("AdsInter_LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

bool MaxInstances::ShowInterstitial(std::string placement) {
    // Stored before the first log, since LogPlacement reads the member and not the argument.
    _placementStr = std::move(placement);
    LogPlacement("AdsInter_PassedLogic");
    try {
        const bool isReady = Mediation().IsReady(Interstitial());
        Log::Info("{}", isReady ? "Tarvost: Showing Interstitial" : "Tarvost: Interstitial Ad not ready");
        LogPlacement("AdsInter_CallShow");
        isReady ? Mediation().Show(Interstitial()) : LoadInterstitial();
        return isReady;
    } catch (const std::exception& error) {
        Log::Warning("Exception Inter: {}", error.what());
        LogPlacement("AdsInter_ShowFailTryCatch");
        // To the AdsController an exception is the same as no ad: ShowInter then runs its callback
        // at once.
        return false;
    }
}

void MaxInstances::OnInterstitialEvent(const AdEvent& event) {
    switch (event.kind) {
        case Loaded: _interstitialRetryAttempt = 0; return LogEvent("AdsInter_LoadDone");
        case LoadFailed:
            // Retry raises the counter through its reference, so the log below includes this
            // failure: the first one is logged as 1.
            Retry(&MaxInstances::LoadInterstitial, _interstitialRetryAttempt, "Interstitial", event.error);
            return LogLoadFailure("AdsInter_LoadFail", _interstitialRetryAttempt, event.error);
        case Displayed:
            _interstitialRetryAttempt = 0;
            LogPlacement("AdsInter_Displayed");
            SendAttributionEvent("af_inters");
            return FirebaseManager::Instance()->EventInters();
        case FailedToDisplay:
            maxCallback->OnInterShowResult(false);
            LoadInterstitial();
            return LogDisplayFailure("AdsInter_FailedToDisplay", event.error);
        case Hidden:
            LogPlacement("AdsInter_Closed");
            // FinishAd only queues the game's callback, so the next load is asked for before that
            // callback runs.
            maxCallback->OnInterShowResult(true);
            return LoadInterstitial();
        case RevenuePaid: return TrackRevenue(event.ad);
        default: return;
    }
}

void MaxInstances::LoadRewardedAd() {
    try {
        if (!IsOnline() || Mediation().IsReady(Rewarded())) return;
        // Cleared only when a load is about to be tried: a ready ad returns above and keeps its
        // flag.
        SetRewardAvailable(false);
        LogEvent("AdsReward_CallLoad");
        Mediation().Load(Rewarded());
    } catch (const std::exception& error) {
        Log::Error("loading a rewarded ad: {}", error.what());
        LogEvent("AdsReward_LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

bool MaxInstances::ShowRewardedAd(std::string placement) {
    _placementStr = std::move(placement);
    LogPlacement("AdsReward_PassedLogic");
    try {
        const bool isReady = Mediation().IsReady(Rewarded());
        Log::Info("Tarvost: {}", isReady ? "showing a rewarded ad" : "no rewarded ad is ready");
        LogPlacement(isReady ? "AdsReward_CallShow" : "AdsReward_NotAvailable");
        isReady ? Mediation().Show(Rewarded()) : LoadRewardedAd();
        return isReady;
    } catch (const std::exception& error) {
        LogPlacement("AdsReward_ShowFailTryCatch");
        Log::Warning("showing a rewarded ad: {}", error.what());
        // ShowReward takes false as no ad: it hides the wait screen, shows the notice and does not
        // keep the new callback.
        return false;
    }
}

void MaxInstances::OnRewardedEvent(const AdEvent& event) {
    switch (event.kind) {
        case Loaded:
            _rewardedRetryAttempt = 0;
            LogEvent("AdsReward_LoadDone");
            return SetRewardAvailable(true);
        case LoadFailed:
            Retry(&MaxInstances::LoadRewardedAd, _rewardedRetryAttempt, "Rewarded ad", event.error);
            SetRewardAvailable(false);
            return LogLoadFailure("AdsReward_LoadFail", _rewardedRetryAttempt, event.error);
        case Displayed:
            LogPlacement("AdsReward_Displayed");
            SendAttributionEvent("af_rewarded");
            return FirebaseManager::Instance()->EventRewarded();
        case FailedToDisplay:
            maxCallback->OnRewardShowResult(false);
            LoadRewardedAd();
            return LogDisplayFailure("AdsReward_FailedToDisplay", event.error);
        // The reward is paid out here and not on Hidden, so an ad closed without this event gives
        // nothing.
        case ReceivedReward: maxCallback->OnRewardShowResult(true); return LogPlacement("AdsReward_ReceivedReward");
        case Hidden: LoadRewardedAd(); return LogPlacement("AdsReward_Closed");
        case Clicked: return Log::Info("Tarvost: rewarded ad clicked");
        case RevenuePaid: return TrackRevenue(event.ad);
    }
}

void MaxInstances::LoadRewardedInterstitialAd() {
    Log::Catch("loading a rewarded interstitial", [this] {
        if (IsOnline() && !Mediation().IsReady(RewardedInterstitial())) Mediation().Load(RewardedInterstitial());
    });
}

// This format bypasses the AdsController: no callback, wait screen or pacing timer is involved.
void MaxInstances::ShowRewardedInterstitialAd() {
    Log::Catch("showing a rewarded interstitial", [this] {
        Mediation().IsReady(RewardedInterstitial()) ? Mediation().Show(RewardedInterstitial())
                                                    : LoadRewardedInterstitialAd();
    });
}

void MaxInstances::OnRewardedInterstitialEvent(const AdEvent& event) {
    Log::Info("Tarvost: rewarded interstitial: {}", EnumName(event.kind));
    switch (event.kind) {
        case Loaded: _rewardedInterstitialRetryAttempt = 0; return;
        case LoadFailed:
            return Retry(&MaxInstances::LoadRewardedInterstitialAd, _rewardedInterstitialRetryAttempt,
                         "Rewarded interstitial ad", event.error);
        case FailedToDisplay:
        case Hidden: return LoadRewardedInterstitialAd();
        default: return;
    }
}

void MaxInstances::Retry(Loader load, int& attempt, std::string_view formatName, AdError error) {
    // The delay doubles from 2 seconds up to 64: failure 1 waits 1 << 1 = 2, failure 3 waits 8,
    // failures 6 and 7 both wait 64. The counter itself goes on past the cap, so the logged count
    // stays true, and a Loaded event puts it back to 0.
    const int delay = 1 << std::min(MOST_DOUBLINGS, ++attempt);
    Log::Info("Tarvost: Load failed: {}\nRetrying in {}s...", EnumName(error), delay);
    Log::Info("{} failed to load with error code: {}", formatName, EnumName(error));
    Timer::Schedule(this, static_cast<float>(delay), std::bind_front(load, this));
}

void MaxInstances::LogPlacement(std::string_view event) const {
    LogEvent(event, {{"Placement", _placementStr}});
}

void MaxInstances::LogLoadFailure(std::string_view event, int attempt, AdError error) {
    LogEvent(event, {{"failcount", attempt}, {"errormsg", EnumName(error)}});
    // Later placement logs say "failed" until the next request stores its own.
    _placementStr = FAILED_PLACEMENT;
}

void MaxInstances::LogDisplayFailure(std::string_view event, AdError error) {
    LogEvent(event, {{"Placement", _placementStr}, {"errormsg", EnumName(error)}});
    // Set after the log, which still needs the placement of the ad that failed.
    _placementStr = FAILED_PLACEMENT;
}

}  // namespace vx
