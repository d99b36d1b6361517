#pragma once

#include <vector>

#include "core/data/ShopDatasSO.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Image;
class Label;
class Sprite;

/// One offer of an item shop: bought with coins or diamonds, or with an ad when the player cannot pay and it allows.
class ShopItemUI : public Component {
public:
    /// Backgrounds by kind: 0 food, 1 coin, 2 diamond, 3 equipment, 5 item.
    std::vector<Asset<Sprite>> spritesBG;
    Ref<Image> backgroundImg;
    Ref<Image> itemImg;
    Ref<Label> nameTxt;
    Ref<Label> ammountOrExpiredTxt;
    Ref<Label> costTxt;
    Ref<Label> adsTxt;
    /// Swallows the touches of an offer that cannot be bought.
    Ref<Object> goUnavaiable;
    Ref<Button> buyBtn;

    void InitData(const ShopItemDataConfig& shopItemDataConfig, BagAssetType bagAssetType, bool isMonster);
    void Refresh();
    void OnClick_BuyItem();
    void SetUnavalible(bool value);

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    bool CanPay() const;
    /// Equipment that the bag holds for good.
    bool IsOwnedEquipment() const;
    void Grant() const;
    std::string AdPlacement() const;

    ShopItemDataConfig _shopItemDataConfig;
    bool _isOwned = false;
    bool _isMonster = false;
    BagAssetType _bagAssetType = BagAssetType::Item;
};

}  // namespace vx
