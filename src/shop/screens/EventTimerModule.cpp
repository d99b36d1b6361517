/*
 * Counts down to midnight at the start of the configured date and sets, on each tick, the sale
 * status that HasEvent reads. The label gets days and hours, while listeners of TimeCountdownPanel
 * also get minutes and seconds.
 */
#include "shop/screens/EventTimerModule.h"

#include <fmt/format.h>

#include "core/services/TimeCountdownPanel.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

void EventTimerModule::Describe(Fields& f) {
    PackTimerModule::Describe(f);
    f.Add("dd", dd);
    f.Add("mm", mm);
    f.Add("yy", yy);
}

void EventTimerModule::OnUpdateTimerFunc(DateTime now) {
    // The bake checks the date; should one slip through, the event is over rather than the tick lost.
    DateTime end;
    try {
        end = DateTime(yy, mm, dd, 0, 0, 0, DateTimeKind::Local);
    } catch (const std::exception&) {
        end = DateTime();
    }
    timeComplete = end;
    const TimeSpan span = end - now;
    Callbacks<const std::string&>& countdowns = TimeCountdownPanel::TimeCallback();
    // Zero left counts as over, so with dd 25 and mm 12 the event's last day is 24 December.
    if (span <= TimeSpan()) {
        timerData.SetSaleStatus(0);
        timerTxt->SetText("00d 00h");
        if (countdowns.HasListeners()) countdowns.Raise("00d 00h 00m 00s");
        return;
    }
    timerData.SetSaleStatus(1);
    // With 1 day, 5 hours and 7 minutes left, the label reads "01d 05h".
    timerTxt->SetText(fmt::format("{:02}d {:02}h", span.Days(), span.Hours()));
    if (countdowns.HasListeners()) {
        countdowns.Raise(
            fmt::format("{:02}d {:02}h {:02}m {:02}s", span.Days(), span.Hours(), span.Minutes(), span.Seconds()));
    }
}

}  // namespace vx
