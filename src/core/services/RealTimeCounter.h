#pragma once

#include "base/DateTime.h"
#include "core/services/TimeCounter.h"

namespace vx {

/// The game's "now" and "today", which setting the device's clock does not move. It ticks once a second with the time.
class RealTimeCounter : public TimeCounter<RealTimeCounter, DateTime> {
public:
    static constexpr float TIME_DELAY_COUNTER = 1;

    /// In local time.
    static DateTime Now();
    /// Today at 00:00.
    static DateTime CurrentDate() { return Now().Date(); }
    /// Whether 24 hours or more have gone by since then.
    static bool CheckIfPassADay(DateTime dateTime) { return Now() - dateTime >= TimeSpan::FromDays(1); }
    /// Whether that moment has come.
    static bool CheckIfOutOfDate(DateTime dateTime) { return Now() >= dateTime; }

private:
    DateTime TakeReading() override { return Now(); }
};

}  // namespace vx
