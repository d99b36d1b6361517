#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The purchase shop's card of the rare or the legend box.
class GiftItemPanel : public Component {
    // TODO(shop): the prices, and the boxes taken from the bag.
public:
    int itemID = 0;

    void OnClick_x1() {}
    void OnClick_x10() {}
};

}  // namespace vx
