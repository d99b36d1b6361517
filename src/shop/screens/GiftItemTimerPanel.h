#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The purchase shop's card of the common box.
class GiftItemTimerPanel : public Component {
    // TODO(shop): the free opens, the ad and the box taken from the bag.
public:
    void OnClick_Openx1() {}
};

}  // namespace vx
