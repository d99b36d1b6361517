/*
 * Runs the motor for a fixed time if both the player's setting and the kind of device allow it.
 * Both functions share one motor service, made on first request.
 */
#include "core/services/VibrationExtension.h"

#include "core/services/PlayerPrefsManager.h"
#include "engine/Service.h"
#include "platform/Platform.h"

namespace vx {

constexpr int VIBRATION_MILLISECONDS = 50;

namespace {

/// Only phones and tablets have one.
class Motor {
public:
    void Run(int milliseconds) {
        if (_device.IsMobile()) _device.Vibrate(milliseconds);
    }

private:
    Device& _device = Platform::Get().GetDevice();
};

}  // namespace

void VibrationExtension::VibrationInit() {
    Service<Motor>();
}

void VibrationExtension::Vibrate() {
    // The setting is read at each call, so a change takes effect at once.
    if (PlayerPrefsManager::Vibration()) Service<Motor>().Run(VIBRATION_MILLISECONDS);
}

}  // namespace vx
