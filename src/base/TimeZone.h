#pragma once

#include <optional>

#include "base/DateTime.h"

namespace vx {

/// Converts between UTC and local wall-clock time. A default one is UTC itself.
class TimeZone {
public:
    /// A zone that is always that far ahead of UTC.
    explicit TimeZone(TimeSpan offset = {}) : _fixedOffset(offset) {}
    /// The device's zone, with its daylight saving.
    static TimeZone System();

    DateTime ToLocal(DateTime utc) const;
    DateTime ToUtc(DateTime local) const;

private:
    TimeSpan OffsetAt(DateTime utc) const;

    std::optional<TimeSpan> _fixedOffset;
};

}  // namespace vx
