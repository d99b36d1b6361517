/*
 * Manages the banner and the MREC, two views that are created once and then shown or hidden. Both
 * sit at the bottom centre, so ToggleMRecVisibility hides one as it shows the other. The handlers
 * log events and pass earnings to TrackRevenue. The SetUp methods have to run before a view is
 * shown or hidden.
 */
#include "base/Enum.h"
#include "base/Log.h"
#include "shop/ads/MaxInstances.h"
#include "shop/analytics/Events.h"

namespace vx {

using enum AdEvent::Kind;

constexpr std::uint32_t OPAQUE_WHITE = 0xffffffff;

void MaxInstances::SetUpBanner() {
    // Set before the view exists, so that its first events find a handler.
    Listen(AdFormat::Banner, &MaxInstances::OnBannerEvent);
    Mediation().CreateView(Banner(), AdPosition::BottomCenter);
    Mediation().SetViewParameter(Banner(), "adaptive_banner", "true");
    Mediation().SetViewBackground(Banner(), OPAQUE_WHITE);
    LogEvent("AdsBanner_CallLoad");
}

void MaxInstances::ShowBaner() {
    Log::Info("Tarvost: Show Banner");
    _isBannerShowing = !_isBannerShowing;
    try {
        Mediation().ShowView(Banner());
    } catch (const std::exception& error) {
        Log::Warning("showing the banner: {}", error.what());
        LogEvent("AdsBanner_LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

void MaxInstances::HideBaner() {
    Mediation().HideView(Banner());
    Log::Info("Tarvost: Hide Banner");
    _isBannerShowing = !_isBannerShowing;
}

void MaxInstances::OnBannerEvent(const AdEvent& event) {
    switch (event.kind) {
        case Loaded: return LogEvent("AdsBanner_LoadDone");
        // There is no Retry here, unlike in the full-screen formats: a failed load is only logged.
        case LoadFailed: return LogEvent("AdsBanner_LoadFail", {{"errormsg", EnumName(event.error)}});
        case Clicked: return Log::Info("Tarvost: banner clicked");
        case RevenuePaid: return TrackRevenue(event.ad);
        default: return;
    }
}

void MaxInstances::SetUpMRec() {
    Listen(AdFormat::MRec, &MaxInstances::OnMRecEvent);
    Mediation().CreateView(MRec(), AdPosition::BottomCenter);
}

void MaxInstances::ToggleMRecVisibility() {
    if (_isMRecShowing) LogEvent("mrec_logic_show");
    // The flag keeps the state from before the swap until the last line. With false, the banner is
    // hidden, the MREC is shown and the flag becomes true; flipping it earlier would reverse the
    // choice in the steps after it.
    Mediation().HideView(_isMRecShowing ? MRec() : Banner());
    Log::Catch("swapping the banner and the MREC",
               [this] { Mediation().ShowView(_isMRecShowing ? Banner() : MRec()); });
    Log::Info("{}", _isMRecShowing ? "Tarvost: Hide MREC" : "Tarvost: Show MREC");
    _isMRecShowing = !_isMRecShowing;
}

void MaxInstances::OnMRecEvent(const AdEvent& event) {
    switch (event.kind) {
        case Loaded: return LogEvent("mrec_loaded");
        case LoadFailed: return LogEvent("mrec_failed");
        case Clicked: return LogEvent("mrec_clicked");
        case RevenuePaid: return TrackRevenue(event.ad);
        default: return;
    }
}

}  // namespace vx
