/*
 * Starts and stops the purchase shop's pack timers and event timers together, and checks their
 * setup.
 */
#include "shop/screens/PackTimerPanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(PackTimerPanel);

void PackTimerPanel::Describe(Fields& f) {
    f.Add("timerPacks", timerPacks);
    f.Add("eventPacks", eventPacks);
}

void PackTimerPanel::Validate() const {
    // SupplyStatus reads the first entry without looking at its name, so the order matters.
    Expect(!timerPacks.empty() && timerPacks.front().timerName == PackTimerModule::SUPPLY_TIMER,
           "the first pack timer must be the supply pack's, named {}", PackTimerModule::SUPPLY_TIMER);
    for (const EventTimerModule& event : eventPacks) {
        Expect(event.timerName != PackTimerModule::SUPPLY_TIMER, "an event timer needs a name of its own");
        // Building the date is the test: one that does not exist, such as 30 February, throws and
        // is reported with its timer's name.
        try {
            (void)DateTime(event.yy, event.mm, event.dd);
        } catch (const std::exception&) {
            Fail("the event of {} ends on no date: {}-{}-{}", event.timerName, event.yy, event.mm, event.dd);
        }
    }
}

void PackTimerPanel::AddEvent() {
    // Each timer registers its own address with the clock, so the list must not grow or be
    // reordered before RemoveEvent.
    for (PackTimerModule& timer : timerPacks) timer.AddEvent();
    for (EventTimerModule& event : eventPacks) event.AddEvent();
}

void PackTimerPanel::RemoveEvent() {
    for (PackTimerModule& timer : timerPacks) timer.RemoveEvent();
    for (EventTimerModule& event : eventPacks) event.RemoveEvent();
}

}  // namespace vx
