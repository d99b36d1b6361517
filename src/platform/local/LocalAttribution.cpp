/*
 * Writes ad revenue to the event log, and answers Start with a fixed notice that names no
 * campaign.
 */
#include "platform/local/LocalAttribution.h"

#include "base/Log.h"

namespace vx {

void LocalAttribution::Start() {
    // Init must come first, or no notice is queued. The listener is looked up when the timer runs,
    // so the latest one gets the notice.
    if (_listener) _context.Later([this] { _listener(AttributionNotice::ConversionData, R"({"campaign":null})"); });
}

void LocalAttribution::ReportAdRevenue(const AdRevenue& revenue) {
    _context.events.Append("attribution", "ad_revenue",
                           {{"network", revenue.network},
                            {"mediation", revenue.mediationPlatform},
                            {"revenue", revenue.revenue},
                            {"currency", revenue.currency},
                            {"details", Json::Members(revenue.details.begin(), revenue.details.end())}});
}

void LocalAttribution::WriteLog(std::string_view label, std::string_view text) {
    if (_isDebug) Log::Info("{}: {}", label, text);
}

}  // namespace vx
