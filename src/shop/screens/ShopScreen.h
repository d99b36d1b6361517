#pragma once

#include "core/data/BagAssetType.h"
#include "engine/scene/Callbacks.h"
#include "ui/BaseScreen.h"

namespace vx {

class ShopItemDataSO;

/// A shopkeeper's wares.
class ShopScreen : public BaseScreen {
public:
    // TODO(shop): its panels, filled from the shop's wares.
    void InitShop(const ShopItemDataSO& /*shop*/) {}
    /// Points at the buy button of an entry of one panel; `onClickBuy` runs after its tap and `onClose` once the
    /// screen is hidden. TODO(shop).
    void ShowTutBuy(Action /*onClose*/, Action /*onClickBuy*/, BagAssetType /*targetType*/, int /*targetIndex*/) {}
    /// Marks every entry of every panel unavailable. TODO(shop).
    void SetAllUnAvaliable() {}
};

}  // namespace vx
