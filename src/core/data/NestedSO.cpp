/*
 * Registers the three kinds of nested map entry and describes their templates to Fields. For decor
 * and tiles both templates are described whatever usingAssetReference says, so the choice between
 * them is left to the code that reads the entry.
 */
#include "core/data/NestedSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(NestedIndoorGOAssetSO);
VX_REGISTER(NestedMapDecorAssetSO);
VX_REGISTER(NestedMapTileAssetSO);

void NestedIndoorGOAssetSO::Describe(Fields& f) {
    f.Require("indoorGOAsset", indoorGOAsset);
}

void NestedMapDecorAssetSO::Describe(Fields& f) {
    f.Add("usingAssetReference", usingAssetReference);
    f.Add("mapLayoutDecorGameObject", mapLayoutDecorGameObject);
    f.Add("mapDecorAsset", mapDecorAsset);
}

void NestedMapTileAssetSO::Describe(Fields& f) {
    f.Add("usingAssetReference", usingAssetReference);
    f.Add("mapLayoutTileGameObject", mapLayoutTileGameObject);
    f.Add("mapTileAsset", mapTileAsset);
}

}  // namespace vx
