/*
 * Fills one shelf with the offers of a list, leaving out equipment that does not suit the player's
 * gender, and sizes the panel to the rows that result. The cards form a pool: Init hides them all,
 * makes only as many as are lacking and fills them from the front, so the shown cards are the
 * first ones in the pool. A refresh goes to the active cards alone, while a lookup by index and
 * the blocking of the shelf reach the whole pool.
 */
#include "shop/screens/ShopItemPanel.h"

#include <fmt/format.h>

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "shop/screens/ShopItemUI.h"

namespace vx {

VX_REGISTER(ShopItemPanel);

namespace {

// An id without an equipment asset is turned down before the lookup, so its offer is left out of
// the shelf.
bool FitsPlayer(int equipment) {
    const AssetsSO& assets = *AssetsSO::Instance();
    if (!assets.IsEquipmentAsset(equipment)) return false;
    switch (assets.GetEquipmentAsset(equipment).gender) {
        case EquipmentGender::Boy: return UserData().isMale;
        case EquipmentGender::Girl: return !UserData().isMale;
        case EquipmentGender::Both: return true;
    }
    // Reached only by a gender outside the three cases; such equipment is offered to everyone.
    return true;
}

}  // namespace

void ShopItemPanel::Describe(Fields& f) {
    f.Require("shopItemUI", shopItemUI);
    f.Require("shopPanelRect", shopPanelRect);
    f.Require("shopItemHolderTransform", shopItemHolderTransform);
    f.Require("shopItemLayoutGroup", shopItemLayoutGroup);
}

void ShopItemPanel::Validate() const {
    Expect(shopItemLayoutGroup->columns == COLUMNS, "a shelf's grid has {} columns", COLUMNS);
}

void ShopItemPanel::Init(const ShopItemListDataConfig& shopItemListDataConfig) {
    for (const Ref<ShopItemUI>& card : _listCacheShopItemUI) card->SetActive(false);
    // Pointers into the config's own list, used only during this call.
    std::vector<const ShopItemDataConfig*> offers;
    for (const ShopItemDataConfig& offer : shopItemListDataConfig.shopItemDataConfigs) {
        if (shopItemListDataConfig.bagAssetType != BagAssetType::Equipment || FitsPlayer(offer.assetID)) {
            offers.push_back(&offer);
        }
    }
    // With 4 cards in the pool and 7 offers this makes Offer4, Offer5 and Offer6; with fewer
    // offers than cards it makes none.
    while (_listCacheShopItemUI.size() < offers.size()) {
        ShopItemUI& card = shopItemUI.Instantiate(shopItemHolderTransform.Get());
        // Named by place, so that each can be told apart.
        card.GetObject().name = fmt::format("Offer{}", _listCacheShopItemUI.size());
        card.SetActive(false);
        _listCacheShopItemUI.emplace_back(card);
    }
    _shownCount = static_cast<int>(offers.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        _listCacheShopItemUI[i]->SetActive(true);
        _listCacheShopItemUI[i]->InitData(*offers[i], shopItemListDataConfig.bagAssetType,
                                          shopItemListDataConfig.isMonster);
    }
    // A part-filled last row counts, or it would hang out of the panel.
    const int rows = (_shownCount + COLUMNS - 1) / COLUMNS;
    // For 7 offers, (7 + 2) / 3 gives 3 rows: three cell heights, two gaps and both paddings. With
    // no offers the max keeps the gaps at 0 instead of -1, and only the paddings remain.
    const GridLayout& grid = *shopItemLayoutGroup;
    const float height = static_cast<float>(rows) * grid.cellSize.y + grid.padding.top + grid.padding.bottom +
                         static_cast<float>(std::max(rows - 1, 0)) * grid.spacing.y;
    shopPanelRect->SetHeight(height);
}

// The index counts places after the gender filter, not places in the config, and one out of range
// gives null.
ShopItemUI* ShopItemPanel::GetShopItemUIIndex(int index) const {
    return index >= 0 && index < std::ssize(_listCacheShopItemUI) ? _listCacheShopItemUI[index].Get() : nullptr;
}

void ShopItemPanel::RefreshPanel() {
    for (const Ref<ShopItemUI>& card : _listCacheShopItemUI) {
        if (card->IsActive()) card->Refresh();
    }
}

void ShopItemPanel::SetAllUnAvaliable() {
    for (const Ref<ShopItemUI>& card : _listCacheShopItemUI) card->SetUnavalible(true);
}

}  // namespace vx
