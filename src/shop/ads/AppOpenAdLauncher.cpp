/*
 * Uses OpenAdsFlag to tell the player's own leaving from the pause of an ad, and clears it on
 * every return.
 */
#include "shop/ads/AppOpenAdLauncher.h"

#include "engine/fields/Fields.h"
#include "shop/ads/AppOpenAdManager.h"
#include "shop/analytics/Events.h"

namespace vx {

VX_REGISTER(AppOpenAdLauncher);

void AppOpenAdLauncher::OnPause(bool isPaused) {
    AppOpenAdManager& ads = *AppOpenAdManager::Instance();
    if (isPaused) {
        // An InOwnAd set beforehand survives this pause.
        if (ads.OpenAdsFlag == OpenAdsState::Idle) ads.OpenAdsFlag = OpenAdsState::LeftByPlayer;
    } else if (std::exchange(ads.OpenAdsFlag, OpenAdsState::Idle) == OpenAdsState::LeftByPlayer) {
        LogEvent("AdsAOA_TriggerShow");
        ads.ShowAdIfAvailable();
    }
}

}  // namespace vx
