#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "shop/screens/PackTimerData.h"

namespace vx {

class Label;

/// Alternates a pack between seven days at full price and three days on sale, across restarts.
class PackTimerModule {
public:
    static constexpr std::string_view SUPPLY_TIMER = "iap_supply_time";

    std::string timerName{SUPPLY_TIMER};
    Ref<Label> timerTxt;
    PackTimerData timerData;
    DateTime timeComplete;

    virtual ~PackTimerModule() = default;

    /// Loads and saves its record, and ticks with the real-time clock until RemoveEvent.
    void AddEvent();
    void RemoveEvent();
    /// The step of each second.
    virtual void OnUpdateTimerFunc(DateTime now);

    void Describe(Fields& f);
};

}  // namespace vx
