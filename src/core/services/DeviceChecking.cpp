/*
 * Sorts devices into small and other ones by memory, and sets the ad timings to match.
 */
#include "core/services/DeviceChecking.h"

#include "engine/fields/Fields.h"
#include "platform/Platform.h"

namespace vx {

VX_REGISTER(DeviceChecking);

void DeviceChecking::OnCreatedSingleton() {
    GetObject().Persist();
    const bool isSmall = Platform::Get().GetDevice().MemoryMegabytes() <= RAM_CHECK;
    // A device with exactly 3900 megabytes is still small: it waits 300 and 420 seconds, and
    // canLoadInters is off.
    timeLoadFirstAds = isSmall ? 300 : 220;
    timeRewardLoad = isSmall ? 420 : 260;
    canLoadInters = !isSmall;
}

void DeviceChecking::OnLowMemory() {
    Log::Info("OnLowMemory");
    Assets::ReleaseUnused();
}

}  // namespace vx
