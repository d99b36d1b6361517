/*
 * Polls the connection while enabled and raises a screen when the device is offline; a click
 * lowers it again once the device is online.
 */
#include "core/services/ConnectionController.h"

#include "engine/fields/Fields.h"
#include "platform/Platform.h"

namespace vx {

VX_REGISTER(ConnectionController);

void ConnectionController::Describe(Fields& f) {
    f.Require("internetCheckingScreen", internetCheckingScreen);
    f.Operation("OnClick_CloseInternetCheckScreen", this, &ConnectionController::OnClick_CloseInternetCheckScreen);
}

void ConnectionController::OnClick_CloseInternetCheckScreen() {
    if (Platform::Get().GetDevice().IsOnline()) internetCheckingScreen->SetActive(false);
}

Routine ConnectionController::IECheckConnection() {
    for (;;) {
        if (!Platform::Get().GetDevice().IsOnline()) internetCheckingScreen->SetActive(true);
        // Polling rests while the screen is up. Coming back online does not close it by itself;
        // the click does.
        co_await Until([this] { return !internetCheckingScreen->IsActive(); });
        // Counted in real time, so that slowed or paused game time does not hold up the next
        // check.
        co_await RealSeconds(TIME_DELAY_COUNTER);
    }
}

}  // namespace vx
