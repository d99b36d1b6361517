/*
 * Registers and describes two assets, the contents of a single chest and the map that finds them
 * by id; an opponent is stored inline in the contents, not as an asset of its own.
 */
#include "core/data/BreakableChestDatasSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BreakableChestItemDataSO);
VX_REGISTER(BreakableChestDatasSO);

void BreakableChestItemDataSO::Describe(Fields& f) {
    f.Add("breakableChestItemType", breakableChestItemType);
    f.Add("itemID", itemID);
    f.Add("itemValue", itemValue);
    f.Add("enemyDataConfig", enemyDataConfig);
}

void BreakableChestDatasSO::Describe(Fields& f) {
    f.Add("dictionaryBreakableChestDataSO", dictionaryBreakableChestDataSO);
}

}  // namespace vx
