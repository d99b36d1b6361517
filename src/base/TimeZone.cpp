#include "base/TimeZone.h"

#include <ctime>

namespace vx {

TimeZone TimeZone::System() {
    tzset();
    TimeZone zone;
    zone._fixedOffset.reset();
    return zone;
}

DateTime TimeZone::ToLocal(DateTime utc) const {
    return (utc + OffsetAt(utc)).WithKind(DateTimeKind::Local);
}

DateTime TimeZone::ToUtc(DateTime local) const {
    // The offset depends on the instant being sought, so a first guess is refined once.
    const DateTime guess = local - OffsetAt(local);
    return (local - OffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

TimeSpan TimeZone::OffsetAt(DateTime utc) const {
    if (_fixedOffset) return *_fixedOffset;
    const std::time_t instant = (utc - DateTime::FromUnixTime({})).Ticks() / TimeSpan::TICKS_PER_SECOND;
    std::tm fields{};
    if (!localtime_r(&instant, &fields)) return {};
    return TimeSpan(fields.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

}  // namespace vx
