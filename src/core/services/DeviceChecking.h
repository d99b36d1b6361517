#pragma once

#include "core/template/Singleton.h"

namespace vx {

/// Decides once, from the device's memory, how soon ads may be loaded. It outlives scene loads.
class DeviceChecking : public Singleton<DeviceChecking> {
public:
    /// A device with this many megabytes or fewer counts as small.
    static constexpr int RAM_CHECK = 3900;

    /// Game seconds until the first interstitial and the first rewarded ad are loaded.
    float timeLoadFirstAds = 0;
    float timeRewardLoad = 0;
    bool canLoadInters = true;

    /// Lets go of the assets that nothing uses.
    void OnLowMemory() override;

private:
    void OnCreatedSingleton() override;
};

}  // namespace vx
