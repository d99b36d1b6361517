#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

/// An entry of one of the maps' asset tables.
class NestedSO : public DataAsset {
public:
    /// Entries are renamed and removed in the content files, so in a running game these do nothing.
    void ChangeItemName(std::string_view /*name*/) {}
    void DestroyItem() {}
};

/// A piece of a room.
class NestedIndoorGOAssetSO : public NestedSO {
public:
    Template<> indoorGOAsset;

    void Describe(Fields& f) override;
};

/// A piece of outdoor decor: either loaded through the cache and released with its map, or held directly.
class NestedMapDecorAssetSO : public NestedSO {
public:
    bool usingAssetReference = true;
    Template<> mapLayoutDecorGameObject;
    Template<> mapDecorAsset;

    void Describe(Fields& f) override;
};

/// An outdoor tile, held in the same two ways.
class NestedMapTileAssetSO : public NestedSO {
public:
    bool usingAssetReference = true;
    Template<> mapLayoutTileGameObject;
    Template<> mapTileAsset;

    void Describe(Fields& f) override;
};

}  // namespace vx
