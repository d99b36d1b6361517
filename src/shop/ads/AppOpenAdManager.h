#pragma once

#include "base/DateTime.h"
#include "engine/Service.h"
#include "platform/services/AppOpenAds.h"

namespace vx {

/// Why the game is, or is about to be, in the background.
enum class OpenAdsState { Idle, InOwnAd, LeftByPlayer };

/// Keeps one app-open ad loaded, trying three tiers of ad units in turn.
class AppOpenAdManager {
public:
    static constexpr int TIER_COUNT = 3;

    static AppOpenAdManager* Instance() { return &Service<AppOpenAdManager>(); }

    OpenAdsState OpenAdsFlag = OpenAdsState::Idle;

    void LoadAd();
    void ShowAdIfAvailable();
    /// One is loaded and has not gone stale.
    bool IsAdAvailable() const;

private:
    void LoadTier();
    void OnLoaded(std::optional<AppOpenAd> ad, const std::string& error);
    void OnEvent(const AppOpenEvent& event);
    void Replace();

    std::optional<AppOpenAd> _ad;
    DateTime _loadTime;
    bool _isShowingAd = false;
    int _tierIndex = 1;
};

}  // namespace vx
