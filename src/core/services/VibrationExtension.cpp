#include "core/services/VibrationExtension.h"

#include "core/services/PlayerPrefsManager.h"
#include "platform/Platform.h"

namespace vx {

constexpr int VIBRATION_MILLISECONDS = 50;

void VibrationExtension::Vibrate() {
    Device& device = Platform::Get().GetDevice();
    if (PlayerPrefsManager::Vibration() && device.IsMobile()) device.Vibrate(VIBRATION_MILLISECONDS);
}

}  // namespace vx
