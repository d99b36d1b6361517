#pragma once

#include <map>

#include "core/data/NestedSO.h"
#include "map/format/SceneryRecords.h"

namespace vx {

class Sky;

/// Where the template of a layout's key comes from.
struct PieceSource {
    Template<> piece;
    /// Loaded through the asset cache and released with its map, rather than held by the table.
    bool isAddressable = true;
};

class MapLayoutTileAssetSO : public DataAsset {
public:
    std::map<std::string, NestedMapTileAssetSO> mapTileAssetDictionary;

    void Describe(Fields& f) override;
};

class MapLayoutDecorAssetSO : public DataAsset {
public:
    std::map<std::string, NestedMapDecorAssetSO> mapDecorAssetDictionary;

    void Describe(Fields& f) override;
};

/// The outdoor tiles, decor, sky and water.
class MapLayoutAssetSO : public DataAsset {
public:
    std::map<MapLayoutType, Asset<MapLayoutTileAssetSO>> mapTileLayoutDictionary;
    std::map<MapLayoutType, Asset<MapLayoutDecorAssetSO>> mapDecorLayoutDictionary;
    Asset<Sky> skybox;
    Template<> water;

    void Describe(Fields& f) override;

    /// Both throw for a set or key that the tables lack.
    PieceSource SourceOf(const MapLayoutTileGODataConfig& tile) const;
    PieceSource SourceOf(const MapLayoutDecorGODataConfig& decor) const;
};

}  // namespace vx
