#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace vx {

class TimeZone;

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a wall clock, from year 1 to year 9999. Comparing and subtracting ignore the kind, and arithmetic
/// stops at the ends of the calendar. A default one is the earliest date.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws when there is no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// The UTC date that long after the start of 1970.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    /// Reads "YYYY-MM-DDTHH:MM:SS".
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;

    /// The saved form: the signed decimal of the ticks in bits 0-61 and the kind in bits 62-63. A local date is saved
    /// as its instant in UTC, so it reads back as the same instant in another zone. See also Clock::ToStored.
    std::string ToStored(const TimeZone& zone) const;
    /// An empty text is the earliest date; a text that is no saved date gives nothing.
    static std::optional<DateTime> ParseStored(std::string_view text, const TimeZone& zone);

    /// Units of 100 ns since 0001-01-01.
    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    /// From 1.
    int Month() const;
    /// Of the month, from 1.
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }
    /// The same day at 00:00, of the same kind.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace vx
