/*
 * Checks calendar arithmetic, ISO text, the stored form and time zones against worked values.
 * Zones are passed in explicitly except in the last test, which sets TZ for the system's zone and
 * clears it afterwards.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/TimeZone.h"

namespace vx {
namespace {

TEST(DateTime, FollowsTheCalendar) {
    // 23:59:30 plus 31 seconds is one second past midnight, on 29 February because 2024 is a leap
    // year.
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 59, 30).AddSeconds(31);
    EXPECT_EQ(leapDay.ToIso(), "2024-02-29T00:00:01");
    // Days count from Sunday as 0, so 4 is Thursday.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // Results outside years 1 to 9999 stop at the nearest end instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1).ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(leapDay.AddDays(1e30).ToIso(), "9999-12-31T23:59:59");

    const TimeSpan left = DateTime(2024, 3, 3, 3, 4, 6) - leapDay;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(3, 3, 4, 5));
    for (const char* bad :
         {"", "2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-1-1T0:0:0", "2024-01-01T00:00:00Z"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(DateTime, ALocalDateIsStoredAsAnInstantAndAnyOtherAsItReads) {
    const TimeZone east(TimeSpan::FromHours(7)), west(TimeSpan::FromHours(-5));
    const DateTime morning(1970, 1, 1, 7);
    // 07:00 at +7 is midnight UTC, 621355968000000000 ticks. The top bit marks a local date, so as
    // a signed number the text is that minus 2^63. Read at -5, the same instant is 19:00 the day
    // before.
    EXPECT_EQ(morning.WithKind(DateTimeKind::Local).ToStored(east), "-8602016068854775808");
    const DateTime moved = *DateTime::ParseStored("-8602016068854775808", west);
    EXPECT_EQ(moved.ToIso(), "1969-12-31T19:00:00");
    EXPECT_EQ(moved.Kind(), DateTimeKind::Local);

    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc}) {
        const DateTime read = *DateTime::ParseStored(morning.WithKind(kind).ToStored(east), west);
        EXPECT_EQ(read, morning);
        EXPECT_EQ(read.Kind(), kind);
    }
    // Empty text gives the default date, while malformed text gives no value.
    EXPECT_EQ(DateTime::ParseStored("", east), DateTime());
    for (const char* bad : {"soon", "12x", "-1", "99999999999999999999"})
        EXPECT_FALSE(DateTime::ParseStored(bad, east)) << bad;
}

TEST(DateTime, TheSystemZoneFollowsDaylightSaving) {
    // POSIX offsets have their sign reversed: this zone is UTC+1, and UTC+2 from the last Sunday
    // of March, when 02:00 becomes 03:00. So 00:30 UTC reads 01:30 and 01:30 UTC reads 03:30.
    setenv("TZ", "WET-1WST,M3.5.0,M10.5.0/3", 1);
    const TimeZone zone = TimeZone::System();
    EXPECT_EQ(zone.ToLocal(DateTime(2025, 3, 30, 0, 30)), DateTime(2025, 3, 30, 1, 30));
    EXPECT_EQ(zone.ToLocal(DateTime(2025, 3, 30, 1, 30)), DateTime(2025, 3, 30, 3, 30));
    EXPECT_EQ(zone.ToUtc(DateTime(2025, 3, 30, 1, 30)), DateTime(2025, 3, 30, 0, 30));
    unsetenv("TZ");
}

}  // namespace
}  // namespace vx
