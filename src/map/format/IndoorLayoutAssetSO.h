#pragma once

#include "map/format/MapLayoutAssetSO.h"

namespace vx {

class IndoorGameObjectAssetSO : public DataAsset {
public:
    std::map<std::string, NestedIndoorGOAssetSO> dictionaryIndoorLayoutAsset;

    void Describe(Fields& f) override;
};

/// The pieces that rooms are built from, and their sky.
class IndoorLayoutAssetSO : public DataAsset {
public:
    std::map<IndoorLayoutType, Asset<IndoorGameObjectAssetSO>> indoorLayoutGameObjectDictionary;
    Asset<Sky> skybox;

    void Describe(Fields& f) override;

    /// Throws for a set or key that the tables lack.
    PieceSource SourceOf(const IndoorGameObjectDataConfig& room) const;
};

}  // namespace vx
