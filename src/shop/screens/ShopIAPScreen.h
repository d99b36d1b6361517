#pragma once

#include "ui/BaseScreen.h"

namespace vx {

class GiftItemPanel;
class GiftItemTimerPanel;

/// The purchase shop.
class ShopIAPScreen : public BaseScreen {
    // TODO(shop): its tabs, and the timed boxes behind these two.
public:
    /// The legend box's card, then the rare box's.
    std::vector<Ref<GiftItemPanel>> chestPanels;
    /// The common box's card.
    std::vector<Ref<GiftItemTimerPanel>> timerPanels;

    /// Whether a box can be opened for free.
    bool HasDot() { return false; }
    void RefreshChest() {}
};

}  // namespace vx
