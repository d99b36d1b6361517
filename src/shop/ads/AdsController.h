#pragma once

#include "core/template/Singleton.h"
#include "shop/ads/OnMaxCallBackListener.h"

namespace vx {

class CustomNotifyText;
class MaxInstances;
class WaitAdsScreen;

/// The one way to an ad, and the keeper of the rules that pace them. It outlives scene loads.
class AdsController : public Singleton<AdsController>, public OnMaxCallBackListener {
public:
    /// App-open ads use the service's test unit.
    bool testAds = false;
    /// For development: no ad is ever shown, and rewards are given at once.
    bool dontShowForTest = false;
    /// App-open ads are loaded at the start.
    bool InitAOA = false;
    /// The app-open unit of each tier. The configuration's replace those of the first list, which is the one in use.
    std::vector<std::string> android_OpenAdIDs, ios_OpenAdIDs;
    Ref<WaitAdsScreen> waitScreen;
    /// Says that no rewarded ad is ready.
    Ref<CustomNotifyText> textNotify;

    /// Game seconds until an interstitial may be shown, one may be loaded, and an offer may be repeated.
    double timeShowInterValue = 300;
    double timeLoadInterValue = 0;
    double timeShowReOffer = 1200;
    /// A rewarded ad is loaded.
    bool rewardedVideoAvailability = false;

    /// Starts the ad services once analytics is ready, or has been given up on, and calls `done` that many game seconds
    /// later.
    void LoadAds(Action done, float timeload);

    /// The callback runs only when the reward is earned. False when there was no ad to show.
    bool ShowReward(Action callback, std::string placement);
    /// The callback always runs once: after the ad, or at once when none is shown. False only when the pacing allowed
    /// an ad and none was ready.
    bool ShowInter(Action callback, std::string placement);
    /// Whether the pacing forbids an interstitial now.
    bool interPause() const;
    bool CanLoadAds() const { return timeLoadInterValue == 0; }
    /// The player has paid to see only the ads they ask for.
    static bool AreAdsRemoved();

    void RequestBanner();
    void HideBanner();
    void ToggleMrec();

    void OnInterShowResult(bool complete) override;
    void OnRewardShowResult(bool complete) override;
    /// Called when `rewardedVideoAvailability` has been set. Nothing follows it yet.
    void Invoke_RewardedVideoAvailabilityCallback() {}

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void OnCreatedSingleton() override;
    void OnUpdate() override;
    Routine IEStart(Action done, float timeload);
    void FinishAd(Action callback);

    Ref<MaxInstances> _maxInstances;
    Action _rewardCallback;
    Action _interCallback;
};

}  // namespace vx
