/*
 * Adds shop goods to the saved data and shows them in the reward popup. GrantGoods returns the
 * rows that ShowRewards takes, so a caller can grant now and show later, or do both through
 * GrantAndShow.
 */
#include "shop/ShopGoods.h"

#include "core/save/SavedData.h"
#include "ui/host/GuiManager.h"

namespace vx {

std::vector<CollectRewardPopup::Item> GrantGoods(std::span<const ShopGood> goods) {
    std::vector<CollectRewardPopup::Item> rows;
    for (const ShopGood& good : goods) {
        if (good.isMonster) {
            // A species that cannot be added is skipped without a row, so the popup does not
            // promise it; the goods after it are still granted.
            if (!UserData().AddMonster(good.id, good.amount, true)) {
                Log::Warning("there is no species {} to grant", good.id);
                continue;
            }
        } else {
            switch (good.kind) {
                case BagAssetType::Food: UserData().AddFood(good.amount, ""); break;
                case BagAssetType::Coin: UserData().AddCoin(good.amount, ""); break;
                case BagAssetType::Diamond: UserData().AddDiamond(good.amount, ""); break;
                case BagAssetType::Equipment:
                    // For equipment the amount is minutes, not pieces: 90 passes true with an hour
                    // and a half, 0 passes false with an empty span.
                    BagData().AddEquipment(good.id, good.amount != 0, TimeSpan::FromMinutes(good.amount));
                    break;
                case BagAssetType::Item:
                case BagAssetType::Egg: BagData().AddItem(good.id, good.amount); break;
            }
        }
        rows.push_back({good.isMonster, good.id, good.amount, good.kind});
    }
    return rows;
}

void GrantAndShow(std::span<const ShopGood> goods) {
    ShowRewards(GrantGoods(goods));
}

void ShowRewards(const std::vector<CollectRewardPopup::Item>& rows) {
    // Without an interface nothing is shown, and the grants already made stand.
    if (const Ref<GuiManager> gui = GuiManager::Instance()) gui->collectionPopup->Show(rows);
}

}  // namespace vx
