/*
 * Registers and describes the card looks, and checks that the list of them has the right length.
 */
#include "core/data/GenerationAssetSO.h"

#include "core/data/Element.h"
#include "core/data/Lookup.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(GenerationAssetSO);

void GenerationAsset::Describe(Fields& f) {
    f.Require("icon", icon);
    f.Require("frame", frame);
    f.Require("pickUp_Frame", pickUp_Frame);
    f.Require("pickUp_Plate", pickUp_Plate);
}

void GenerationAssetSO::Describe(Fields& f) {
    f.Add("genAssets", genAssets);
}

void GenerationAssetSO::Validate() const {
    // The list is matched to Element by position, from Grass at 0 to Ghost at 5, so it has to grow
    // with ELEMENT_COUNT.
    ExpectCount(genAssets, ELEMENT_COUNT, "genAssets");
}

}  // namespace vx
