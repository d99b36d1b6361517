/*
 * Registers and describes two assets: the opponent met at a fishing spot, and the map that finds
 * spots by id.
 */
#include "core/data/FishingDatasSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FishingAreaDataSO);
VX_REGISTER(FishingDatasSO);

void FishingAreaDataSO::Describe(Fields& f) {
    f.Require("enemyDataConfig", enemyDataConfig);
}

void FishingDatasSO::Describe(Fields& f) {
    f.Add("dictionaryFishingAreaDataSO", dictionaryFishingAreaDataSO);
}

}  // namespace vx
