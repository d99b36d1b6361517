#pragma once

#include <map>

#include "core/data/EnemyDataConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

/// What bites at one fishing spot.
class FishingAreaDataSO : public DataAsset {
public:
    EnemyDataConfig enemyDataConfig;

    void Describe(Fields& f) override;
};

/// The fishing spots, by the data id that a map gives them.
class FishingDatasSO : public DataAsset {
public:
    std::map<int, Asset<FishingAreaDataSO>> dictionaryFishingAreaDataSO;

    void Describe(Fields& f) override;
};

}  // namespace vx
