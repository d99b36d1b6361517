/*
 * Finds the price row that fits the player's saved progress and moves a price label to another
 * product.
 */
#include "shop/ProgressPrices.h"

#include "base/Enum.h"
#include "core/save/SavedData.h"
#include "shop/purchase/IAPPriceText.h"

namespace vx {

int ProgressPrices::IntroWorld() {
    int highest = 0;
    // Row 0 stands for no intro seen, so the four rows leave worlds 1 to 3 to test. A gap does not
    // stop the search: with 1 and 3 complete the result is 3.
    for (int world = 1; world < std::ssize(POPUPS); ++world) {
        const auto map = WorldData().listMapDataRuntime.Find(world);
        if (map && map->completeIntroMap) highest = world;
    }
    return highest;
}

void RelabelPrice(IAPPriceText& label, ShopProductNames product) {
    label.iapKey = EnumName(product);
    // The label writes its price as it is enabled.
    if (label.IsLive()) {
        label.SetEnabled(false);
        label.SetEnabled(true);
    }
}

}  // namespace vx
