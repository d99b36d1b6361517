/*
 * Describes the look of a currency once and requires it three times, so that code picks a currency
 * by member and not by an index or id.
 */
#include "core/data/CurrencyAssetSO.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/text/SpriteSet.h"

namespace vx {

VX_REGISTER(CurrencyAssetSO);

void CurrencyAsset::Describe(Fields& f) {
    f.Require("name", name);
    f.Add("icon", icon);
    f.Add("tmp_iconAsset", tmp_iconAsset);
    f.Add("prefab", prefab);
}

void CurrencyAssetSO::Describe(Fields& f) {
    f.Require("foodCurrency", foodCurrency);
    f.Require("coinCurrency", coinCurrency);
    f.Require("diamondCurrency", diamondCurrency);
}

}  // namespace vx
