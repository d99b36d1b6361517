#pragma once

#include <map>

#include "core/data/EnemyDataConfig.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

enum class BreakableChestItemType { None, Food, Coin, Diamond, Item, Monster };

/// What comes out of one breakable chest.
class BreakableChestItemDataSO : public DataAsset {
public:
    BreakableChestItemType breakableChestItemType = BreakableChestItemType::None;
    int itemID = 0;
    int itemValue = 0;
    EnemyDataConfig enemyDataConfig;

    void Describe(Fields& f) override;
};

/// The chests' contents, by the data id that a map gives them.
class BreakableChestDatasSO : public DataAsset {
public:
    std::map<int, Asset<BreakableChestItemDataSO>> dictionaryBreakableChestDataSO;

    void Describe(Fields& f) override;
};

}  // namespace vx
