#pragma once

#include "base/TimeZone.h"

namespace vx {

/// The date and time. For the length of frames and waits see engine/Time.h.
class Clock {
public:
    virtual ~Clock() = default;

    /// An instant that setting the device's clock does not move.
    virtual DateTime UtcNow() const = 0;
    /// What the device's clock says, which the player can change.
    virtual DateTime DeviceUtcNow() const = 0;
    virtual TimeZone Zone() const = 0;

    /// The same two in local time.
    DateTime Now() const { return Zone().ToLocal(UtcNow()); }
    DateTime DeviceNow() const { return Zone().ToLocal(DeviceUtcNow()); }

    /// The saved form of a date, in the device's zone.
    std::string ToStored(DateTime date) const { return date.ToStored(Zone()); }
    /// The earliest date when the text is empty or damaged.
    DateTime FromStored(std::string_view text) const {
        return DateTime::ParseStored(text, Zone()).value_or(DateTime());
    }
};

}  // namespace vx
