#include "shop/ads/AdsController.h"

#include "core/template/Timer.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AdsController);

void AdsController::LoadAds(Action done, float timeload) {
    // TODO(shop): wait for analytics and set the ad service up.
    Timer::Schedule(this, timeload, std::move(done));
}

bool AdsController::ShowInter(Action callback, std::string) {
    // TODO(shop): show the ad.
    Call(callback);
    return false;
}

bool AdsController::ShowReward(Action, std::string) {
    // TODO(shop): show the ad.
    return false;
}

}  // namespace vx
