/*
 * Resolves a tile or decor record to its template and says how that template is held. Both
 * overloads look up the set by layout type, then the entry by key, and the entry decides between a
 * template held directly and an asset reference. PieceDrawer acts on the flag that travels with
 * the result.
 */
#include "map/format/MapLayoutAssetSO.h"

#include "core/data/Lookup.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sky.h"

namespace vx {

VX_REGISTER(MapLayoutTileAssetSO);

void MapLayoutTileAssetSO::Describe(Fields& f) {
    f.Add("mapTileAssetDictionary", mapTileAssetDictionary);
}

VX_REGISTER(MapLayoutDecorAssetSO);

void MapLayoutDecorAssetSO::Describe(Fields& f) {
    f.Add("mapDecorAssetDictionary", mapDecorAssetDictionary);
}

VX_REGISTER(MapLayoutAssetSO);

void MapLayoutAssetSO::Describe(Fields& f) {
    f.Add("mapTileLayoutDictionary", mapTileLayoutDictionary);
    f.Add("mapDecorLayoutDictionary", mapDecorLayoutDictionary);
    f.Add("skybox", skybox);
    f.Add("water", water);
}

PieceSource MapLayoutAssetSO::SourceOf(const MapLayoutTileGODataConfig& tile) const {
    const auto& set = Lookup(mapTileLayoutDictionary, tile.mapLayoutType, "tile set");
    const auto& entry = Lookup(set->mapTileAssetDictionary, tile.key, "tile");
    // The template and the flag must follow the same choice. PieceDrawer skips a source that is
    // not addressable, so an asset reference marked that way would not be loaded before its parts
    // are read.
    return {entry.usingAssetReference ? entry.mapTileAsset : entry.mapLayoutTileGameObject, entry.usingAssetReference};
}

PieceSource MapLayoutAssetSO::SourceOf(const MapLayoutDecorGODataConfig& decor) const {
    const auto& set = Lookup(mapDecorLayoutDictionary, decor.mapLayoutType, "decor set");
    const auto& entry = Lookup(set->mapDecorAssetDictionary, decor.key, "decor");
    return {entry.usingAssetReference ? entry.mapDecorAsset : entry.mapLayoutDecorGameObject,
            entry.usingAssetReference};
}

}  // namespace vx
