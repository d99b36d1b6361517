/*
 * Loads an app-open ad, keeps it until it is shown, and asks for the next once it closes or fails
 * to show. LoadAd checks whether ads are wanted and LoadTier sends the request; OnLoaded stores
 * the ad or moves on to the next tier. OnEvent follows the shown ad and calls Replace, which
 * starts the cycle again. Replies pass through the AdsController's guard, so the controller has to
 * exist before loading or showing.
 */
#include "shop/ads/AppOpenAdManager.h"

#include "shop/OnMainThread.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {

constexpr double FRESH_HOURS = 4;

void AppOpenAdManager::LoadAd() {
    if (AdsController::Instance()->dontShowForTest || !FirebaseManager::Instance()->showOpenAds ||
        AdsController::AreAdsRemoved())
        return;
    LoadTier();
}

void AppOpenAdManager::LoadTier() {
    AppOpenAds& service = Services::Get().GetAppOpenAds();
    const Ref<AdsController> ads = AdsController::Instance();
    // Tiers count from 1 and the list from 0, so tier 1 takes at(0).
    const std::string unitId = ads->testAds ? service.TestUnitId() : ads->android_OpenAdIDs.at(_tierIndex - 1);
    Log::Info("Start request Open App Ads Tier {}", _tierIndex);
    LogEvent("AdsAOA_CallLoad");
    try {
        service.Load({unitId}, OnMainThread(ads->Guard(std::bind_front(&AppOpenAdManager::OnLoaded, this))));
    } catch (const std::exception& error) {
        LogEvent("AdsAOA_LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

void AppOpenAdManager::OnLoaded(std::optional<AppOpenAd> ad, const std::string& error) {
    if (ad) {
        LogEvent("AdsAOA_LoadDone");
        _ad = ad;
        _loadTime = Platform::Get().GetClock().DeviceNow();
    } else {
        LogEvent("AdsAOA_LoadFail", {{"errormsg", error}});
        Log::Info("Failed to load the ad. (reason: {0}), tier {1}", error, _tierIndex);
        // Returning keeps the raised tier for the reply to come. When tier 3 fails the index
        // becomes 4, no request follows, and the reset below lets the next LoadAd start at tier 1.
        if (++_tierIndex <= TIER_COUNT) return LoadTier();
    }
    _tierIndex = 1;
}

bool AppOpenAdManager::IsAdAvailable() const {
    // An ad loaded 3.9 hours ago may still be shown; at 4.0 hours it may not.
    return _ad && (Platform::Get().GetClock().DeviceNow() - _loadTime).TotalHours() < FRESH_HOURS;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (AdsController::AreAdsRemoved()) return;
    LogEvent("AdsAOA_PassedLogic");
    if (!IsAdAvailable() || _isShowingAd) return LogEvent("AdsAOA_NotAvailable");
    LogEvent("AdsAOA_CallShow");
    try {
        const auto listener = AdsController::Instance()->Guard(std::bind_front(&AppOpenAdManager::OnEvent, this));
        Services::Get().GetAppOpenAds().Show(*_ad, OnMainThread(listener));
        // Not only from when it opens: the return from this very ad must not ask for it again.
        _isShowingAd = true;
    } catch (const std::exception& error) {
        LogEvent("AdsAOA_ShowFailTryCatch", {{"errormsg", error.what()}});
    }
}

void AppOpenAdManager::OnEvent(const AppOpenEvent& event) {
    using enum AppOpenEvent::Kind;
    switch (event.kind) {
        case Opened: Log::Info("Displayed app open ad"); return LogEvent("AdsAOA_Displayed");
        case Closed:
            Log::Info("Closed app open ad");
            Replace();
            return LogEvent("AdsAOA_Closed");
        case FailedToShow:
            Log::Info("Failed to present the ad (reason: {0})", event.message);
            Replace();
            return LogEvent("AdsAOA_FailedToDisplay", {{"errormsg", event.message}});
        case Impression: return Log::Info("Recorded ad impression");
        case Paid: return Log::Info("Received paid event. (currency: {0}, value: {1}", event.currency, event.value);
    }
}

void AppOpenAdManager::Replace() {
    // Dropped before LoadAd, which may return early or fail: a used ad must not count as
    // available.
    _ad.reset();
    _isShowingAd = false;
    LoadAd();
}

}  // namespace vx
