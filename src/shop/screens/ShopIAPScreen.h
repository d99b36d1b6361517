#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// The purchase shop.
class ShopIAPScreen : public BaseScreen {
    // TODO(shop): its tabs, and the timed boxes behind these two.
public:
    /// Whether a box can be opened for free.
    bool HasDot() { return false; }
    void RefreshChest() {}
};

}  // namespace vx
