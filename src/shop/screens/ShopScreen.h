#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// A shopkeeper's wares.
class ShopScreen : public BaseScreen {
    // TODO(shop): its panels.
};

}  // namespace vx
