/*
 * Sets up the mediation service and the parts the ad formats share. OnCreate settles the unit ids,
 * InitMAXSDK starts the service, and OnServiceStarted then registers listeners, makes the views
 * and starts the delayed first loads. The interstitial, rewarded, banner and MREC handlers pass
 * their paid events to TrackRevenue. The ids have to be settled before the service starts, since
 * the ad units are built from them on each use.
 */
#include "shop/ads/MaxInstances.h"

#include "core/services/DeviceChecking.h"
#include "engine/fields/Fields.h"
#include "platform/services/Attribution.h"
#include "shop/OnMainThread.h"
#include "shop/analytics/Events.h"

namespace vx {

VX_REGISTER(MaxInstances);

void MaxInstances::Describe(Fields& f) {
    f.Add("InitBanner", InitBanner);
    f.Add("android_BannerAdUnitId", android_BannerAdUnitId);
    f.Add("ios_BannerAdUnitId", ios_BannerAdUnitId);
    f.Add("InitInters", InitInters);
    f.Add("android_InterstitialAdUnitId", android_InterstitialAdUnitId);
    f.Add("ios_InterstitialAdUnitId", ios_InterstitialAdUnitId);
    f.Add("InitRewarded", InitRewarded);
    f.Add("android_RewardedAdUnitId", android_RewardedAdUnitId);
    f.Add("ios_RewardedAdUnitId", ios_RewardedAdUnitId);
    f.Add("InitMRec", InitMRec);
    f.Add("android_MRecAdUnitId", android_MRecAdUnitId);
    f.Add("ios_MRecAdUnitId", ios_MRecAdUnitId);
    f.Add("InitRewardedInters", InitRewardedInters);
    f.Add("android_RewardedInterstitialAdUnitId", android_RewardedInterstitialAdUnitId);
    f.Add("ios_RewardedInterstitialAdUnitId", ios_RewardedInterstitialAdUnitId);
}

AdMediation& MaxInstances::Mediation() {
    return Services::Get().GetAdMediation();
}

void MaxInstances::OnCreate() {
    // The id already held is passed as the default, and only the android_ fields are overwritten.
    const auto configure = [](std::string& id, std::string_view key) {
        id = Platform::Get().configuration.Text(key, id);
    };
    configure(android_BannerAdUnitId, "bannerUnit");
    configure(android_InterstitialAdUnitId, "interstitialUnit");
    configure(android_RewardedAdUnitId, "rewardedUnit");
    configure(android_MRecAdUnitId, "mrecUnit");
    configure(android_RewardedInterstitialAdUnitId, "rewardedInterstitialUnit");
}

void MaxInstances::InitMAXSDK() {
    // The first toggle has to find the banner as the current view: with false here it hides the
    // banner and shows the MREC.
    _isMRecShowing = false;
    Mediation().SetKey(Platform::Get().configuration.Text("MaxSdkKey"));
    Mediation().Start(OnMainThread(Guard([this] { OnServiceStarted(); })));
}

void MaxInstances::OnServiceStarted() {
    Log::Info("Tarvost: the ad service has started");
    if (InitInters) Listen(AdFormat::Interstitial, &MaxInstances::OnInterstitialEvent);
    if (InitRewarded) Listen(AdFormat::Rewarded, &MaxInstances::OnRewardedEvent);
    if (InitRewardedInters) {
        // Listening comes before loading so that the result finds its handler. The two formats
        // above are loaded later, by IELoadFirstAds.
        Listen(AdFormat::RewardedInterstitial, &MaxInstances::OnRewardedInterstitialEvent);
        LoadRewardedInterstitialAd();
    }
    if (InitBanner) SetUpBanner();
    if (InitMRec) SetUpMRec();
    StartRoutine(IELoadFirstAds());
}

void MaxInstances::Listen(AdFormat format, Handler handler) {
    // bind_front ties the handler to this object and leaves the event as its one open argument.
    Mediation().SetListener(format, OnMainThread(Guard(std::bind_front(handler, this))));
}

Routine MaxInstances::IELoadFirstAds() {
    const Ref<DeviceChecking> device = DeviceChecking::Instance();
    co_await Seconds(device->timeLoadFirstAds);
    LoadInterstitial();
    // Both times count from the start of the routine, so the second wait is their difference: with
    // 60 and 90, the interstitial loads at 60 and the rewarded ad 30 later, at 90.
    co_await Seconds(device->timeRewardLoad - device->timeLoadFirstAds);
    LoadRewardedAd();
}

void MaxInstances::TrackRevenue(const AdInfo& ad) {
    // Read once, so that the analytics event and the attribution report carry the same text.
    const std::string platform = Mediation().PlatformName();
    const std::string format(EnumName(ad.unit.format));
    LogEvent(Analytics::AD_IMPRESSION, {{Analytics::AD_PLATFORM, platform},
                                        {Analytics::AD_UNIT_NAME, ad.unit.id},
                                        {Analytics::AD_FORMAT, format},
                                        {Analytics::VALUE, ad.revenue},
                                        {Analytics::CURRENCY, "USD"},
                                        {Analytics::AD_SOURCE, ad.networkName}});
    AdRevenue report{ad.networkName, platform, ad.revenue, "USD"};
    report.details = {{"ad_platform", platform},
                      {"ad_source", ad.networkName},
                      {"ad_unit_name", ad.unit.id},
                      {"ad_format", format},
                      {"currency", "USD"}};
    Services::Get().GetAttribution().ReportAdRevenue(report);
}

}  // namespace vx
