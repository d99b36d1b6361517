/*
 * Converts between calendar fields, ISO text, the saved number and ticks counted from year 1. The
 * calendar work is left to std::chrono, whose days start in 1970, hence the shift by
 * DAYS_BEFORE_1970 both ways. TicksOf refuses impossible fields, whereas the constructor from
 * ticks clamps.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "base/Error.h"
#include "base/TimeZone.h"

namespace vx {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr std::int64_t DAYS_BEFORE_1970 = 719'162;
// Years 1 to 9999 have 3,652,059 days; this is the last tick before year 10000.
constexpr std::int64_t LAST_TICK = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
constexpr int KIND_SHIFT = 62;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << KIND_SHIFT) - 1;

chrono::sys_days DayOf(std::int64_t ticks) {
    // Ticks are never negative, so the division rounds down to the start of the day. Tick 0 gives
    // day -719,162, which is 0001-01-01.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    // Checked before chrono sees the numbers, since its month and day do not keep values above 255
    // reliably. date.ok() then catches days such as 31 April.
    if (!within(year, 1, LAST_YEAR) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + DAYS_BEFORE_1970;
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

}  // namespace

// Addition and subtraction of spans come through here, so this clamp is what stops them at the
// ends of the calendar.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, LAST_TICK)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    Expect(ticks.has_value(), "{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second);
    _ticks = *ticks;
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return DateTime(DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY, DateTimeKind::Utc) + sinceEpoch;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    // Fields that sscanf could not read stay 0, and month 0 is refused. Comparing with the printed
    // form rejects the rest, such as "2024-1-05T00:00:00" or trailing text.
    if (!ticks || DateTime(*ticks).ToIso() != text) return std::nullopt;
    return DateTime(*ticks);
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToStored(const TimeZone& zone) const {
    const std::int64_t ticks = _kind == DateTimeKind::Local ? zone.ToUtc(*this).Ticks() : _ticks;
    // Local is 2, so it sets bit 63 and the saved number is negative. Utc is 1 and sets bit 62,
    // which adds 4611686018427387904 to the ticks.
    const std::uint64_t bits = static_cast<std::uint64_t>(_kind) << KIND_SHIFT | static_cast<std::uint64_t>(ticks);
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<DateTime> DateTime::ParseStored(std::string_view text, const TimeZone& zone) {
    if (text.empty()) return DateTime();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const auto bits = static_cast<std::uint64_t>(number);
    const auto ticks = static_cast<std::int64_t>(bits & TICKS_MASK);
    // On failure from_chars leaves the number at 0, so the values derived above are harmless until
    // this test.
    if (error != std::errc() || end != text.data() + text.size() || ticks > LAST_TICK) return std::nullopt;
    // The sign is bit 63, the mark of a local date, whose ticks were saved in UTC. Past this line
    // the top two bits are 0 or 1, so the cast gives Unspecified or Utc.
    if (number < 0) return zone.ToLocal(DateTime(ticks));
    return DateTime(ticks, static_cast<DateTimeKind>(bits >> KIND_SHIFT));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(_ticks)).c_encoding());
}

}  // namespace vx
