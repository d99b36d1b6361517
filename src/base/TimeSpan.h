/*
 * Keeps a length of time as one signed 64-bit count of ticks, so that sums, differences and
 * comparisons are exact integer operations. Real numbers enter through Rounded, which limits them
 * and picks the nearest tick; the Total methods turn the count back into a real number.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace vx {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not silently taken for ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static TimeSpan FromSeconds(double seconds) { return Rounded(seconds * TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double minutes) { return Rounded(minutes * TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double hours) { return Rounded(hours * TICKS_PER_HOUR); }
    static TimeSpan FromDays(double days) { return Rounded(days * TICKS_PER_DAY); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The parts of "2 days 3:04:05". Each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    // Division truncates toward zero and the remainder keeps the sign: minus 90 minutes gives 0
    // days, -1 hours and -30 minutes, while TotalHours gives -1.5.
    constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    /// The whole length in one unit.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Longer than the calendar, yet short enough that adding it to a date cannot overflow.
    static constexpr double LONGEST = 4e18;

    // The limits come before the rounding because llround has no defined result beyond 64 bits.
    // FromSeconds(1e12) would be 1e19 ticks and is cut to 4e18. Not-a-number becomes -LONGEST,
    // since fmax returns its other argument.
    static TimeSpan Rounded(double ticks) {
        return TimeSpan(std::llround(std::fmin(std::fmax(ticks, -LONGEST), LONGEST)));
    }

    std::int64_t _ticks = 0;
};

}  // namespace vx
