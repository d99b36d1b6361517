#pragma once

namespace vx {

class AdMediation;
class Analytics;
class AppOpenAds;
class Attribution;
class HostActivity;
class RemoteConfig;
class SocialNetwork;
class Store;

/// The outside services. They are called on the main thread and answer later, never inside the call.
class Services {
public:
    /// Those of the platform that exists now.
    static Services& Get();

    virtual ~Services() = default;

    virtual Store& GetStore() = 0;
    virtual AdMediation& GetAdMediation() = 0;
    virtual AppOpenAds& GetAppOpenAds() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual RemoteConfig& GetRemoteConfig() = 0;
    virtual Attribution& GetAttribution() = 0;
    virtual SocialNetwork& GetSocialNetwork() = 0;
    virtual HostActivity& GetHostActivity() = 0;

    /// Called before each frame, with its length.
    virtual void Update(double realSeconds) = 0;
};

}  // namespace vx
