/*
 * Fills one row with the icon and text of a reward. A creature is looked up by species and level,
 * other rewards by their asset type. The look that comes back draws the icon, and the text depends
 * on what data1 means for that kind.
 */
#include "ui/rewards/CollectRewardItem.h"

#include "core/data/AssetsSO.h"
#include "core/services/VazuzeUtils.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "ui/rewards/RewardLook.h"

namespace vx {

namespace {

constexpr float MONSTER_ICON_SIZE = 200;
constexpr float ICON_SIZE = 150;

// The currencies have one icon each, so the id is not used for them. Types without a case of their
// own are looked up as items.
RewardLook LookOf(BagAssetType type, int id) {
    const AssetsSO& assets = *AssetsSO::Instance();
    switch (type) {
        case BagAssetType::Equipment: return RewardLook::OfEquipment(id);
        case BagAssetType::Coin: return {.icon = assets.GetCoinCurrencyAsset().icon};
        case BagAssetType::Diamond: return {.icon = assets.GetDiamondCurrencyAsset().icon};
        case BagAssetType::Food: return {.icon = assets.GetFoodCurrencyAsset().icon};
        default: return RewardLook::OfItem(id);
    }
}

}  // namespace

VX_REGISTER(CollectRewardItem);

void CollectRewardItem::Describe(Fields& f) {
    f.Require("iconImage", iconImage);
    f.Require("amountText", amountText);
}

void CollectRewardItem::Show(bool isMonster, int data0, int data1, BagAssetType bagAssetType) {
    const RewardLook look = isMonster ? RewardLook::OfMonster(data0, data1) : LookOf(bagAssetType, data0);
    look.ShowIcon(*iconImage, isMonster ? MONSTER_ICON_SIZE : ICON_SIZE);
    if (isMonster) {
        // Levels count from 0 but are shown from 1: a data1 of 4 reads "Lv.5".
        amountText->SetText(look.name + " - Lv." + std::to_string(data1 + 1));
    } else if (bagAssetType == BagAssetType::Equipment) {
        // With 0 minutes there is no time to show, so the name stands in for it.
        amountText->SetText(data1 == 0 ? look.name : VazuzeUtils::FromMinToHrsMin(data1));
    } else {
        amountText->SetText(std::to_string(data1));
    }
    SetActive(true);
}

}  // namespace vx
