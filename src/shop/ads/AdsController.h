#pragma once

#include "core/template/Singleton.h"

namespace vx {

/// Loads and shows ads. It outlives scene loads.
class AdsController : public Singleton<AdsController> {
public:
    /// Sets the ad layer up once analytics is ready, and calls `done` that many game seconds later.
    void LoadAds(Action done, float timeload);
    /// The callback may be empty. Both give false when there was no ad to show.
    bool ShowInter(Action callback, std::string placement);
    bool ShowReward(Action callback, std::string placement);

private:
    void OnCreatedSingleton() override { GetObject().Persist(); }
};

}  // namespace vx
