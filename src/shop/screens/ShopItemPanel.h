#pragma once

#include <vector>

#include "core/data/ShopDatasSO.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

class GridLayout;
class RectTransform;
class ShopItemUI;

/// One shelf of an item shop: a grid of offers, three a row, as tall as its rows. Its cards are made once and kept.
class ShopItemPanel : public Component {
public:
    static constexpr int COLUMNS = 3;

    Template<ShopItemUI> shopItemUI;
    Ref<RectTransform> shopPanelRect;
    Ref<Object> shopItemHolderTransform;
    Ref<GridLayout> shopItemLayoutGroup;

    void Init(const ShopItemListDataConfig& shopItemListDataConfig);
    ShopItemUI* GetShopItemUIIndex(int index) const;
    /// The cards shown now.
    int ShownCount() const { return _shownCount; }
    void RefreshPanel();
    void SetAllUnAvaliable();

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    std::vector<Ref<ShopItemUI>> _listCacheShopItemUI;
    int _shownCount = 0;
};

}  // namespace vx
