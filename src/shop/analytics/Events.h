#pragma once

#include "platform/services/Analytics.h"

namespace vx {

/// Sends an event straight to the analytics service: `LogEvent("Fishing_Start", {{"Level", ToText(level)}})`.
/// Parameters are texts, unless the event is known to carry a number.
void LogEvent(std::string_view name, EventParameters parameters = {});
void SendAttributionEvent(std::string_view name);
/// The same name to both services.
void LogEventToBoth(std::string_view name);

}  // namespace vx
