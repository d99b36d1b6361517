/*
 * Runs tables of cases through Format and ParseNumber: placeholders that can't be filled stay as
 * written, and text that isn't wholly one number gives no value.
 */
#include <gmock/gmock.h>

#include "base/Format.h"

namespace vx {
namespace {

TEST(FormatTest, FillsWhatItCanAndLeavesTheRestAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"{0} {1} {2} {3}", "7 0.1 -3 ok"},       {"{0:D2}:{2:D2}", "07:-03"},
        {"{1:F2} {0:F1} {4:F1}", "0.10 7.0 0.2"}, {"{{{0}}}", "{7}"},
        {"{9} {x} {-1} {0", "{9} {x} {-1} {0"},   {"{0:D999999} {3:F1} {0:}", "7 ok 7"},
    };
    // 0.25 lies halfway between 0.2 and 0.3 and rounds to the even digit, 0.2.
    for (const auto& [pattern, text] : cases) EXPECT_EQ(Format(pattern, 7, 0.1f, -3, "ok", 0.25), text);
}

TEST(FormatTest, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-0.5"), -0.5f);
    for (const char* text : {"", " ", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    EXPECT_FALSE(ParseNumber<float>("nan"));
}

}  // namespace
}  // namespace vx
