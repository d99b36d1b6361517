/*
 * Shows the cover on request and, if asked, schedules its hiding as it becomes enabled.
 */
#include "core/services/WaitAdsScreen.h"

#include "core/template/Timer.h"
#include "engine/fields/Fields.h"

namespace vx {

constexpr float AUTO_HIDE_SECONDS = 5;

VX_REGISTER(WaitAdsScreen);

void WaitAdsScreen::Describe(Fields& f) {
    f.Add("autoHide", autoHide);
}

void WaitAdsScreen::ShowScreen(bool hidesItself) {
    if (IsActive()) return;
    // Set before activation, because OnEnable reads it to decide on the timer.
    autoHide = hidesItself;
    SetActive(true);
}

void WaitAdsScreen::OnEnable() {
    if (autoHide)
        Timer::Schedule(
            this, AUTO_HIDE_SECONDS, [this] { HideScreen(); }, true);
}

}  // namespace vx
