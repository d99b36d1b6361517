/*
 * Drives a pack's timer from the real-time clock: each tick either writes the time left to the
 * label or, once the period is over, flips the sale status and stores the next end date.
 */
#include "shop/screens/PackTimerModule.h"

#include <fmt/format.h>

#include "core/services/RealTimeCounter.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

namespace {

constexpr int SALE_DAYS = 3;
constexpr int FULL_PRICE_DAYS = 7;

}  // namespace

void PackTimerModule::Describe(Fields& f) {
    f.Add("timerName", timerName);
    f.Require("timerTxt", timerTxt);
}

void PackTimerModule::AddEvent() {
    timerData = PackTimerData::LoadData(timerName);
    // Saved at once because a new record counts its days from now; unsaved, its end would move on
    // at each start.
    timerData.SaveData(timerName);
    timeComplete = timerData.GetTimeComplete();
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &PackTimerModule::OnUpdateTimerFunc);
}

void PackTimerModule::RemoveEvent() {
    if (RealTimeCounter::CheckIfExist()) {
        RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &PackTimerModule::OnUpdateTimerFunc);
    }
}

void PackTimerModule::OnUpdateTimerFunc(DateTime now) {
    const TimeSpan span = timeComplete - now;
    if (span <= TimeSpan()) {
        // The next period runs from this tick, however long ago the last one ended.
        const DateTime next = now.AddDays(timerData.saleStatus != 0 ? FULL_PRICE_DAYS : SALE_DAYS);
        // The next end is worked out before this flip, from the status that is ending: 1 leads to
        // seven days, 0 to three.
        timerData.SetSaleStatus(timerName);
        timerData.SetTimeComplete(timerName, next);
        timeComplete = timerData.GetTimeComplete();
        timerTxt->SetText("00:00:00:00");
    } else if (timerName == SUPPLY_TIMER) {
        // With 2 days, 5 hours and 30 minutes left this reads "02d 05h".
        timerTxt->SetText(fmt::format("{:02}d {:02}h", span.Days(), span.Hours()));
    } else {
        timerTxt->SetText(
            fmt::format("{:02}d:{:02}h:{:02}m:{:02}s", span.Days(), span.Hours(), span.Minutes(), span.Seconds()));
    }
}

}  // namespace vx
