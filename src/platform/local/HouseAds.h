#pragma once

#include "platform/local/LocalContext.h"

namespace vx {

/// The game's own ads, which both local ad services serve. They need no network and earn nothing.
class HouseAds {
public:
    using Report = std::function<void(AdEvent::Kind, AdError)>;

    /// It gives the outcomes scripted for that service.
    HouseAds(LocalContext& context, ServiceName service) : _context(context), _service(service) {}

    void Load(std::function<void(AdError)> done);
    /// Reports the ad's events, up to Hidden or FailedToDisplay.
    void Show(bool isRewarded, Report report);

private:
    void Play(bool isRewarded, std::optional<Outcome> outcome, const Report& report);

    LocalContext& _context;
    ServiceName _service;
};

}  // namespace vx
