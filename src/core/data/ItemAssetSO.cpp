/*
 * Describes the item table to Fields by name. An item's type and name go through Require, its icon
 * and prefab through Add.
 */
#include "core/data/ItemAssetSO.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ItemAssetSO);

void ItemAsset::Describe(Fields& f) {
    f.Require("type", type);
    f.Require("name", name);
    f.Add("icon", icon);
    f.Add("prefab", prefab);
}

void ItemAssetSO::Describe(Fields& f) {
    f.Add("dictionaryItemAsset", dictionaryItemAsset);
}

}  // namespace vx
