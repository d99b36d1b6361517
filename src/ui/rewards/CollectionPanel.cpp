/*
 * Sends the icons of one currency to its counter in turn. The routine holds its own copies of the
 * group and the start point, as it runs on after the call that started it.
 */
#include "ui/rewards/CollectionPanel.h"

#include "engine/fields/Fields.h"
#include "ui/rewards/IconFlight.h"

namespace vx {

constexpr float FLIGHT_SECONDS = 0.5f;

VX_REGISTER(CollectionPanel);

void CollectionPanel::Item::Describe(Fields& f) {
    f.Require("target", target);
    f.Require("items", items);
}

void CollectionPanel::Describe(Fields& f) {
    f.Add("food", food);
    f.Add("coin", coin);
    f.Add("diamond", diamond);
}

Routine CollectionPanel::IEFly(Item group, Vec3 startPos) {
    for (const Ref<Object>& icon : group.items) {
        // The target's position is read again for each icon.
        IconFlight::Collect(*icon, startPos, group.target->Position(), FLIGHT_SECONDS);
        co_await Seconds(IconFlight::INTERVAL);
    }
}

}  // namespace vx
