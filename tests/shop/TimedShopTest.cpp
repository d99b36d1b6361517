/*
 * Tests the shop's timed records: the pack timer, the dated event and the daily free boxes, plus
 * the Base64 coding used to store them. Times are passed in or set on the scripted clock, so no
 * test waits for real time. Stored text that cannot be decoded must lead to a fresh record.
 */
#include "base/Base64.h"
#include "base/Compression.h"
#include "core/GameTest.h"
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "shop/PackedSetting.h"
#include "shop/screens/EventTimerModule.h"
#include "shop/screens/GiftTimeData.h"

namespace vx {
namespace {

using TimedShopTest = GameTest;

constexpr std::string_view SUPPLY = "iap_supply_time";

TEST(Base64Test, EncodesAndRefusesWhatNoEncoderWrites) {
    for (const std::string_view bytes : {"", "f", "fo", "foo", "foob", "\xff\x00\x7f"}) {
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), std::string(bytes));
    }
    EXPECT_EQ(EncodeBase64("foob"), "Zm9vYg==");
    // In turn: a length that is not a multiple of four, a character outside the alphabet, data
    // after padding, and padding at the start.
    for (const std::string_view text : {"Zm9", "Zm9v!A==", "Zg=a", "=Zm9"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST_F(TimedShopTest, APackTimerFlipsFromTheTickThatNoticesTheEndAndStartsAnewFromWhatDoesNotDecode) {
    const DateTime now = RealTimeCounter::Now();
    Label& label = Spawn("{}").Add<Label>();
    struct Case {
        std::string stored;
        int expectedStatus;
        double expectedDays;
        std::string text;
    };
    // Lets the real code write a record, then returns the stored text for use in the table.
    const auto store = [](int status, DateTime end) {
        PackTimerData record{status, Platform::Get().GetClock().ToStored(end)};
        record.SaveData(SUPPLY);
        return Platform::Get().settings.GetString(SUPPLY);
    };
    // A finished timer switches status and gets a new end counted from now: 7 days for status 0, 3
    // days for status 1. Records that do not decode start at status 0.
    const Case cases[]{
        {"", 0, 7, "06d 23h"},
        {store(0, now.AddDays(-14)), 1, 3, "00:00:00:00"},
        {store(1, now.AddHours(-1)), 0, 7, "00:00:00:00"},
        {"not base64", 0, 7, "06d 23h"},
        {EncodeBase64("no zlib stream"), 0, 7, "06d 23h"},
        {EncodeBase64(Deflate(R"({"saleStatus": 1, "timeComplete": "soon"})")), 0, 7, "06d 23h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Platform::Get().settings.SetString(SUPPLY, c.stored);
        PackTimerModule timer;
        timer.timerTxt = label;
        timer.AddEvent();
        // The tick is one hour ahead, so a fresh 7-day timer shows "06d 23h". A tick that finds
        // the timer finished still shows zeros.
        timer.OnUpdateTimerFunc(now.AddHours(1));
        EXPECT_EQ(label.Text(), c.text);
        const PackTimerData saved = PackTimerData::LoadData(SUPPLY);
        EXPECT_EQ(saved.saleStatus, c.expectedStatus);
        const double days = (saved.GetTimeComplete() - now).TotalDays();
        // 0.05 days is 72 minutes, which leaves room for the hour by which the tick is ahead.
        EXPECT_NEAR(days, c.expectedDays, 0.05);
        // Undoes AddEvent before the timer, which is local to this round, is destroyed.
        timer.RemoveEvent();
    }
    // Takes the errors logged for undecodable records, since an untaken one fails the test.
    TakeErrors();
}

TEST_F(TimedShopTest, AnEventRunsUntilMidnightOfItsEndDateAndNeverSaves) {
    Label& label = Spawn("{}").Add<Label>();
    EventTimerModule event;
    event.timerName = "holiday_test";
    event.timerTxt = label;
    const DateTime now = RealTimeCounter::Now();
    const DateTime end = now.Date().AddDays(3);
    std::tie(event.yy, event.mm, event.dd) = std::tuple(end.Year(), end.Month(), end.Day());
    // 93784 seconds is 1 day, 2 hours, 3 minutes and 4 seconds; the label drops the minutes and
    // seconds.
    event.OnUpdateTimerFunc(end - TimeSpan::FromSeconds(93784));
    EXPECT_TRUE(event.HasEvent());
    EXPECT_EQ(label.Text(), "01d 02h");
    event.OnUpdateTimerFunc(end);
    EXPECT_FALSE(event.HasEvent());
    EXPECT_EQ(label.Text(), "00d 00h");
    EXPECT_FALSE(Platform::Get().settings.HasKey("holiday_test"));
}

TEST_F(TimedShopTest, FreeBoxesComeBackOnTheFirstCheckAfterMidnightWithTheDailyOffers) {
    GiftTimeData gifts = GiftTimeData::LoadData("gift_data");
    EXPECT_EQ(gifts.totalAdsOpen, 10);
    gifts.CheckNewDay("gift_data");
    gifts.SetTotalAdsOpenComplete("gift_data", 0);
    UserData().hasBuyAppleSale = true;

    // 23.9 hours into the day is 23:54, and the 0.2 hours added below lead to 00:06 on the next
    // day.
    platform->GetClock().SetNow(RealTimeCounter::CurrentDate().AddHours(23.9));
    GiftTimeData later = GiftTimeData::LoadData("gift_data");
    later.CheckNewDay("gift_data");
    EXPECT_EQ(later.totalAdsOpen, 0) << "the same day";
    EXPECT_TRUE(UserData().hasBuyAppleSale);

    platform->GetClock().Advance(TimeSpan::FromHours(0.2));
    later.CheckNewDay("gift_data");
    // Loading again shows that the reset was saved, not just made in memory.
    EXPECT_EQ(GiftTimeData::LoadData("gift_data").totalAdsOpen, 10);
    EXPECT_FALSE(UserData().hasBuyAppleSale);

    Platform::Get().settings.SetString("gift_data", EncodeBase64(Deflate(R"({"totalAdsOpen": 0, "currentDay": "x"})")));
    EXPECT_EQ(GiftTimeData::LoadData("gift_data").totalAdsOpen, 10) << "a day that does not decode";
    TakeErrors();
}

}  // namespace
}  // namespace vx
