/*
 * Registers the equipment map and describes its entries; an entry's name and type are declared
 * with Require, and its icon, gender and prefab with Add.
 */
#include "core/data/EquipmentAssetSO.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(EquipmentAssetSO);

void EquipmentAsset::Describe(Fields& f) {
    f.Require("name", name);
    f.Require("type", type);
    f.Add("icon", icon);
    f.Add("gender", gender);
    f.Add("prefab", prefab);
}

void EquipmentAssetSO::Describe(Fields& f) {
    f.Add("dictionaryEquipmentAsset", dictionaryEquipmentAsset);
}

}  // namespace vx
