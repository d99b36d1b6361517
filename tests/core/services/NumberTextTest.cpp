/*
 * Pins down the exact texts for large numbers and durations, including trailing blanks.
 */
#include <gtest/gtest.h>

#include "core/services/ShortScale.h"
#include "core/services/Util.h"
#include "core/services/VazuzeUtils.h"

namespace vx {

TEST(NumberTextTest, ShortScaleCutsAndKeepsItsBlank) {
    // Digits are cut, not rounded: 1,239,567 gives 1.23 M. Values without a unit end in a blank.
    // Past the last unit the number itself grows, so 1.2345e37 is 12,345 D.
    const std::pair<double, const char*> cases[] = {
        {0, "0 "},         {0.25, "0.25 "},    {999, "999 "},         {1500, "1 K"},    {100'000, "100 K"},
        {-1500, "-1.5 K"}, {1'000'000, "1 M"}, {1'239'567, "1.23 M"}, {2.5e9, "2.5 B"}, {1.2345e37, "12,345 D"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Util::ConvertToString(value), text);
    EXPECT_EQ(ShortScale::ParseInt(-123'456, 1, 1'000'000, true), "-123,456 ");
    EXPECT_EQ(ShortScale::ParseFloat(2'560'000, 1, 1000, false), "2.5 million");
}

TEST(NumberTextTest, Durations) {
    EXPECT_EQ(VazuzeUtils::FromMinToHrsMin(1439), "1439 Mins");
    // 1500 minutes are one day of 1440 and 60 more, which aren't turned into an hour.
    EXPECT_EQ(VazuzeUtils::FromMinToHrsMin(1500), "1 Days 60 Mins");
    EXPECT_EQ(VazuzeUtils::GetTimeLeft(TimeSpan::FromSeconds(45)), "0m ");
    EXPECT_EQ(VazuzeUtils::GetTimeLeft(TimeSpan::FromMinutes(1445)), "1d 5m ");
    // Whole days are dropped; the remaining 3723 seconds are 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(Util::ConvertToTimeFormat(86'400 + 3723), "01:02:03");
}

}  // namespace vx
