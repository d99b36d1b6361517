#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shop/screens/EventTimerModule.h"

namespace vx {

/// The timers of the purchase shop's timed packs. They tick from the shop's creation to its destruction, shown or not.
class PackTimerPanel : public Component {
public:
    /// The first is the supply pack's.
    std::vector<PackTimerModule> timerPacks;
    /// Entry i is holiday pack i + 1's.
    std::vector<EventTimerModule> eventPacks;

    void AddEvent();
    void RemoveEvent();
    /// The supply pack's status: 1 while it is on sale.
    int SupplyStatus() const { return timerPacks.empty() ? 0 : timerPacks.front().timerData.saleStatus; }

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
