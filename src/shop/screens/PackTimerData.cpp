/*
 * Holds a pack's sale status and the end of its current period, stored together under the timer's
 * name. LoadData only reads, so a fresh record stays in memory until the caller saves it.
 */
#include "shop/screens/PackTimerData.h"

#include "core/services/RealTimeCounter.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"
#include "shop/PackedSetting.h"

namespace vx {

namespace {

constexpr int FIRST_PERIOD_DAYS = 7;

std::optional<DateTime> ParseDate(std::string_view text) {
    return DateTime::ParseStored(text, Platform::Get().GetClock().Zone());
}

}  // namespace

void PackTimerData::Describe(Fields& f) {
    f.Add("saleStatus", saleStatus);
    f.Add("timeComplete", timeComplete);
}

PackTimerData PackTimerData::LoadData(std::string_view dataName) {
    if (auto stored = PackedSetting::ReadRecord<PackTimerData>(dataName)) {
        if (ParseDate(stored->timeComplete)) return *stored;
        PackedSetting::LogUnreadable(dataName, "its date is no date");
    }
    PackTimerData fresh;
    fresh.timeComplete = Platform::Get().GetClock().ToStored(RealTimeCounter::Now().AddDays(FIRST_PERIOD_DAYS));
    return fresh;
}

void PackTimerData::SaveData(std::string_view dataName) const {
    PackedSetting::WriteRecord(dataName, *this);
}

DateTime PackTimerData::GetTimeComplete() const {
    return ParseDate(timeComplete).value_or(DateTime());
}

// This saves the new status beside the old end date, so a caller that starts a new period must
// follow it with SetTimeComplete.
void PackTimerData::SetSaleStatus(std::string_view dataName) {
    // Any status other than 0 goes back to 0, so the result is 0 or 1.
    saleStatus = saleStatus == 0 ? 1 : 0;
    SaveData(dataName);
}

void PackTimerData::SetTimeComplete(std::string_view dataName, DateTime datetimeComplete) {
    timeComplete = Platform::Get().GetClock().ToStored(datetimeComplete);
    SaveData(dataName);
}

}  // namespace vx
