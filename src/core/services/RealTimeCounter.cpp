/*
 * Takes the time from the platform's clock, on which the date checks rest.
 */
#include "core/services/RealTimeCounter.h"

#include "platform/Platform.h"

namespace vx {

DateTime RealTimeCounter::Now() {
    return Platform::Get().GetClock().Now();
}

}  // namespace vx
