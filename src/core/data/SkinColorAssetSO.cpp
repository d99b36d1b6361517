/*
 * Describes the list of skin colours to Fields; each entry gives a face and a body material for
 * both sexes, all through Require.
 */
#include "core/data/SkinColorAssetSO.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"

namespace vx {

VX_REGISTER(SkinColorAssetSO);

void SkinColorAsset::Describe(Fields& f) {
    f.Require("maleFace", maleFace);
    f.Require("maleBody", maleBody);
    f.Require("femaleFace", femaleFace);
    f.Require("femaleBody", femaleBody);
}

void SkinColorAssetSO::Describe(Fields& f) {
    f.Add("skinColorAssets", skinColorAssets);
}

}  // namespace vx
