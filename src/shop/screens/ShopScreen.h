#pragma once

#include "ui/BaseScreen.h"

namespace vx {

class ShopItemDataSO;

/// A shopkeeper's wares.
class ShopScreen : public BaseScreen {
public:
    // TODO(shop): its panels, filled from the shop's wares.
    void InitShop(const ShopItemDataSO& /*shop*/) {}
};

}  // namespace vx
