/*
 * Keeps the common box's count of free opens and its two dates as one record in the settings
 * store, the dates held as text and parsed on each read. A caller loads the record, lets
 * CheckNewDay renew it, then changes it through setters that write the whole record back at once.
 */
#include "shop/screens/GiftTimeData.h"

#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"
#include "shop/PackedSetting.h"

namespace vx {

namespace {

std::optional<DateTime> ParseDate(std::string_view text) {
    return DateTime::ParseStored(text, Platform::Get().GetClock().Zone());
}

}  // namespace

void GiftTimeData::Describe(Fields& f) {
    f.Add("totalAdsOpen", totalAdsOpen);
    f.Add("timeComplete", timeComplete);
    f.Add("currentDay", currentDay);
}

GiftTimeData GiftTimeData::LoadData(std::string_view dataName) {
    if (auto stored = PackedSetting::ReadRecord<GiftTimeData>(dataName)) {
        if (ParseDate(stored->timeComplete) && ParseDate(stored->currentDay)) return *stored;
        PackedSetting::LogUnreadable(dataName, "a date in it is no date");
    }
    return {};
}

void GiftTimeData::SaveData(std::string_view dataName) const {
    PackedSetting::WriteRecord(dataName, *this);
}

void GiftTimeData::CheckNewDay(std::string_view dataName) {
    // An empty day marks a new record, which is renewed without asking the clock.
    if (!currentDay.empty() && !RealTimeCounter::CheckIfPassADay(ParseDate(currentDay).value_or(DateTime()))) return;
    totalAdsOpen = FREE_OPENS_A_DAY;
    currentDay =
        Platform::Get().GetClock().ToStored(RealTimeCounter::CurrentDate().WithKind(DateTimeKind::Unspecified));
    // The new day is stored before the daily offers are renewed, so a later call on the same day
    // returns at the top.
    SaveData(dataName);
    UserData().UpdateDailyFoodID();
}

DateTime GiftTimeData::GetTimeComplete() const {
    return ParseDate(timeComplete).value_or(DateTime());
}

void GiftTimeData::SetTimeComplete(std::string_view dataName, DateTime datetimeComplete) {
    timeComplete = Platform::Get().GetClock().ToStored(datetimeComplete);
    SaveData(dataName);
}

// The value replaces the count and is not subtracted from it: after one open out of 10, pass 9.
void GiftTimeData::SetTotalAdsOpenComplete(std::string_view dataName, int val) {
    totalAdsOpen = val;
    SaveData(dataName);
}

}  // namespace vx
