/*
 * Restores the counters when the manager is created, hooks into the store, and later, on
 * InitRemoteConfig, checks the analytics service, starts the fetch and sends the session's first
 * events. Fetched values are applied only when the last fetch succeeded. The counters live in
 * memory and are written as one JSON text under one key, so a change outlasts the run only after
 * SaveCachedCheckpoint.
 */
#include "shop/analytics/FirebaseManager.h"

#include "core/save/JsonHelper.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Store.h"
#include "shop/analytics/RemoteLists.h"

namespace vx {

constexpr std::string_view CACHE_KEY = "Firebase_checkpoint_event";

VX_REGISTER(FirebaseManager);

void FirebaseManager::Describe(Fields& f) {
    f.Add("isTrackingEnable", isTrackingEnable);
    f.Add("timeShowInters", timeShowInters);
    f.Add("timeShowUpgradeAdsBtn", timeShowUpgradeAdsBtn);
    f.Add("checkPoints", checkPoints);
    f.Add("interCheckPoints", interCheckPoints);
    f.Add("userFreeOffer", userFreeOffer);
    f.Add("userReward1Offer", userReward1Offer);
    f.Add("userReward2Offer", userReward2Offer);
    f.Add("userIap1Offer", userIap1Offer);
    f.Add("userIap2Offer", userIap2Offer);
}

void FirebaseManager::Validate() const {
    // The position of an NPC in these lists is used as an index, into the offers and into a table
    // of four intervals, so the lengths have to agree with both.
    Expect(checkPoints.size() == UserOffer::CHECKPOINT_COUNT, "expected {} checkPoints", UserOffer::CHECKPOINT_COUNT);
    Expect(interCheckPoints.size() == INTER_CHECKPOINT_COUNT, "expected {} interCheckPoints", INTER_CHECKPOINT_COUNT);
}

void FirebaseManager::OnCreatedSingleton() {
    GetObject().Persist();
    // Loaded before the store hook is set, so that a purchase finds the first-purchase flag and
    // the counters already restored.
    LoadCachedCheckpoint();
    Services::Get().GetStore().onPurchased = Guard([this](const StoreProduct& product, const StorePurchase& purchase) {
        // The routine takes both arguments by value, because it may wait for many frames and must
        // not depend on the references given to this callback.
        StartRoutine(IEReportPurchase(product, purchase));
    });
}

void FirebaseManager::LoadCachedCheckpoint() {
    // Reset first, so an empty or damaged entry leaves the defaults and not the counters held
    // before.
    firebaseCached = {};
    const std::string text = Platform::Get().settings.GetString(CACHE_KEY);
    if (text.empty()) return;
    try {
        firebaseCached = JsonHelper::FromJson<FirebaseCached>(text);
    } catch (const Error& error) {
        Log::Warning("the analytics counters are damaged and start afresh: {}", error.what());
    }
}

void FirebaseManager::SaveCachedCheckpoint() const {
    Platform::Get().settings.SetString(CACHE_KEY, JsonHelper::ToJson(firebaseCached));
}

void FirebaseManager::ClearCachedCheckpoint() {
    Platform::Get().settings.DeleteKey(CACHE_KEY);
    // The defaults also empty the lists of reported checkpoints and set firstIAP again, so events
    // meant to go out once can go out anew.
    firebaseCached = {};
}

void FirebaseManager::InitRemoteConfig() {
    Services::Get().GetAnalytics().CheckDependencies(
        Guard(std::bind_front(&FirebaseManager::OnDependenciesChecked, this)));
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus dependencyStatus) {
    _initFailed = dependencyStatus != DependencyStatus::Available;
    // On failure nothing below runs: no fetch, no session events, and _initDone is not set.
    if (_initFailed) return Log::Error("the analytics service cannot start: {}", EnumName(dependencyStatus));

    Services::Get().GetRemoteConfig().FetchAndActivate(Guard(std::bind_front(&FirebaseManager::OnFetched, this)));
    // The consent comes first, or the session's own events would be collected without it.
    Analytics& analytics = Services::Get().GetAnalytics();
    analytics.SetCollectionEnabled(isTrackingEnable);
    SessionStartEvent();
    // Goes out as TVQ_CP00 in the first run that gets this far; later runs find 0 among the saved
    // numbers.
    Event_OpenGame(0);
    Log::Info("the analytics service is ready");
    analytics.SetUserProperty(Analytics::ALLOW_PERSONALIZED_ADS, isTrackingEnable ? "YES" : "NO");
    _initDone = true;
}

void FirebaseManager::OnFetched(FetchCompletion completion) {
    // The completion is only logged. Whether values are applied depends on the status of the last
    // fetch, read below.
    switch (completion) {
        case FetchCompletion::Cancelled: Log::Info("Fetch canceled."); break;
        case FetchCompletion::Failed: Log::Info("Fetch encountered an error."); break;
        case FetchCompletion::Completed: Log::Info("Fetch completed successfully!"); break;
    }
    const RemoteConfig& remoteConfig = Services::Get().GetRemoteConfig();
    const FetchInfo fetch = remoteConfig.LastFetch();
    switch (fetch.status) {
        case FetchStatus::Pending: return Log::Info("Latest Fetch call still pending.");
        case FetchStatus::Throttled: return Log::Info("Fetch throttled until {}", fetch.throttledUntil.ToIso());
        case FetchStatus::Error: return Log::Info("Fetch failed for unknown reason");
        case FetchStatus::OtherFailure: return;
        case FetchStatus::Success:
            Log::Info("Remote data loaded and ready (last fetch time {0}).", fetch.fetchTime.ToIso());
            return Apply(remoteConfig);
    }
}

void FirebaseManager::Apply(const RemoteConfig& remoteConfig) {
    showOpenAds = remoteConfig.Flag("show_open_ads");
    // ChangeTimeShowInter writes this field too, so whichever of the two ran last sets the
    // interval.
    timeShowInters = static_cast<float>(remoteConfig.Number("time_show_inters"));
    timeShowUpgradeAdsBtn = static_cast<float>(remoteConfig.Number("time_Show_UpgradeAdsBtn"));
    ReadRemoteList(remoteConfig, "check_points", checkPoints);
    ReadRemoteList(remoteConfig, "inter_check_points", interCheckPoints);
    ReadRemoteList(remoteConfig, "user_free_offer", userFreeOffer);
    ReadRemoteList(remoteConfig, "user_reward1_offer", userReward1Offer);
    ReadRemoteList(remoteConfig, "user_reward2_offer", userReward2Offer);
    ReadRemoteList(remoteConfig, "user_Iap1_offer", userIap1Offer);
    ReadRemoteList(remoteConfig, "user_Iap2_offer", userIap2Offer);
}

}  // namespace vx
