/*
 * Finds the template of a room in two steps: the layout type picks a set, and the key picks the
 * piece within it.
 */
#include "map/format/IndoorLayoutAssetSO.h"

#include "core/data/Lookup.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sky.h"

namespace vx {

VX_REGISTER(IndoorGameObjectAssetSO);

void IndoorGameObjectAssetSO::Describe(Fields& f) {
    f.Add("dictionaryIndoorLayoutAsset", dictionaryIndoorLayoutAsset);
}

VX_REGISTER(IndoorLayoutAssetSO);

void IndoorLayoutAssetSO::Describe(Fields& f) {
    f.Add("indoorLayoutGameObjectDictionary", indoorLayoutGameObjectDictionary);
    f.Add("skybox", skybox);
}

PieceSource IndoorLayoutAssetSO::SourceOf(const IndoorGameObjectDataConfig& room) const {
    const auto& set = Lookup(indoorLayoutGameObjectDictionary, room.indoorLayoutType, "room set");
    // The addressable flag keeps its default of true, so PieceDrawer loads every room piece
    // through the asset cache and can release it with the map.
    return {Lookup(set->dictionaryIndoorLayoutAsset, room.key, "room piece").indoorGOAsset};
}

}  // namespace vx
