#pragma once

#include "engine/scene/Component.h"
#include "platform/services/AdMediation.h"

namespace vx {

class OnMaxCallBackListener;

/// Drives the ad-mediation service for the AdsController on its object: loads with a growing delay between failures,
/// shows, and reports every step to analytics. All of the service's events are handled on the main thread.
class MaxInstances : public Component {
public:
    /// The formats that are used.
    bool InitBanner = false, InitInters = false, InitRewarded = false, InitMRec = false, InitRewardedInters = false;
    /// The ad units. The configuration's replace those of the first of each pair, which is the one in use.
    std::string android_BannerAdUnitId, ios_BannerAdUnitId;
    std::string android_InterstitialAdUnitId, ios_InterstitialAdUnitId;
    std::string android_RewardedAdUnitId, ios_RewardedAdUnitId;
    std::string android_MRecAdUnitId, ios_MRecAdUnitId;
    std::string android_RewardedInterstitialAdUnitId, ios_RewardedInterstitialAdUnitId;
    OnMaxCallBackListener* maxCallback = nullptr;

    /// Starts the service. The first ads are loaded minutes later, as DeviceChecking says.
    void InitMAXSDK();

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    /// True when an ad was handed to the service. With none ready they start a load.
    bool ShowInterstitial(std::string placement);
    bool ShowRewardedAd(std::string placement);
    void ShowRewardedInterstitialAd();

    void ShowBaner();
    void HideBaner();
    /// Swaps between the MREC and the banner.
    void ToggleMRecVisibility();

    const std::string& GetRewardedIntersID() const { return android_RewardedInterstitialAdUnitId; }
    const std::string& GetMRectID() const { return android_MRecAdUnitId; }
    /// Reports what an ad has earned to analytics and to attribution.
    static void TrackRevenue(const AdInfo& ad);

    void Describe(Fields& f) override;

private:
    using Handler = void (MaxInstances::*)(const AdEvent&);
    using Loader = void (MaxInstances::*)();

    static AdMediation& Mediation();
    AdUnit Banner() const { return {AdFormat::Banner, android_BannerAdUnitId}; }
    AdUnit Interstitial() const { return {AdFormat::Interstitial, android_InterstitialAdUnitId}; }
    AdUnit Rewarded() const { return {AdFormat::Rewarded, android_RewardedAdUnitId}; }
    AdUnit MRec() const { return {AdFormat::MRec, android_MRecAdUnitId}; }
    AdUnit RewardedInterstitial() const {
        return {AdFormat::RewardedInterstitial, android_RewardedInterstitialAdUnitId};
    }

    void OnCreate() override;
    void OnServiceStarted();
    Routine IELoadFirstAds();
    void Listen(AdFormat format, Handler handler);
    void SetUpBanner();
    void SetUpMRec();

    void OnInterstitialEvent(const AdEvent& event);
    void OnRewardedEvent(const AdEvent& event);
    void OnRewardedInterstitialEvent(const AdEvent& event);
    void OnBannerEvent(const AdEvent& event);
    void OnMRecEvent(const AdEvent& event);

    void Retry(Loader load, int& attempt, std::string_view formatName, AdError error);
    void LogPlacement(std::string_view event) const;
    void LogLoadFailure(std::string_view event, int attempt, AdError error);
    void LogDisplayFailure(std::string_view event, AdError error);

    bool _isBannerShowing = false;
    bool _isMRecShowing = false;
    /// Failed loads in a row.
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    int _rewardedInterstitialRetryAttempt = 0;
    /// Of the ad asked for last, or "failed" after a failure.
    std::string _placementStr;
};

}  // namespace vx
