/*
 * Bundles the local services around one shared LocalContext, through which they reach such things
 * as scripted outcomes and the event log. MakeLocalServices gives the caller sole ownership, and
 * FindLocalServices leads from the current Services back to the context inside it. Update passes
 * the frame time to the context alone.
 */
#include "platform/local/LocalServices.h"

#include "platform/local/LocalAdMediation.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAppOpenAds.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalHostActivity.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalSocialNetwork.h"
#include "platform/local/LocalStore.h"

namespace vx {
namespace {

class LocalServices : public Services {
public:
    explicit LocalServices(Platform& platform) : context(platform) {}

    Store& GetStore() override { return _store; }
    AdMediation& GetAdMediation() override { return _adMediation; }
    AppOpenAds& GetAppOpenAds() override { return _appOpenAds; }
    Analytics& GetAnalytics() override { return _analytics; }
    RemoteConfig& GetRemoteConfig() override { return _remoteConfig; }
    Attribution& GetAttribution() override { return _attribution; }
    SocialNetwork& GetSocialNetwork() override { return _socialNetwork; }
    HostActivity& GetHostActivity() override { return _hostActivity; }
    void Update(double realSeconds) override { context.Update(realSeconds); }

    // Must stay ahead of the services: members are built in order of declaration and destroyed in
    // reverse, so the context outlives those that refer to it.
    LocalContext context;

private:
    LocalStore _store{context};
    LocalAdMediation _adMediation{context};
    LocalAppOpenAds _appOpenAds{context};
    LocalAnalytics _analytics{context};
    LocalRemoteConfig _remoteConfig{context};
    LocalAttribution _attribution{context};
    LocalSocialNetwork _socialNetwork{context};
    LocalHostActivity _hostActivity{context};
};

}  // namespace

std::unique_ptr<Services> MakeLocalServices(Platform& platform) {
    return std::make_unique<LocalServices>(platform);
}

LocalContext* FindLocalServices() {
    // Casting the address yields null for another kind of Services, where casting the reference
    // would throw.
    auto* local = dynamic_cast<LocalServices*>(&Services::Get());
    return local ? &local->context : nullptr;
}

}  // namespace vx
