/*
 * Passes events on to the analytics and attribution services. Each send has its own Log::Catch
 * under the event's name, so LogEventToBoth makes two separately wrapped sends.
 */
#include "shop/analytics/Events.h"

#include "base/Log.h"
#include "platform/services/Attribution.h"
#include "platform/services/Services.h"

namespace vx {

void LogEvent(std::string_view name, EventParameters parameters) {
    Log::Catch(name, [&] { Services::Get().GetAnalytics().LogEvent(name, std::move(parameters)); });
}

void SendAttributionEvent(std::string_view name) {
    Log::Catch(name, [&] { Services::Get().GetAttribution().SendEvent(name); });
}

void LogEventToBoth(std::string_view name) {
    LogEvent(name);
    SendAttributionEvent(name);
}

}  // namespace vx
