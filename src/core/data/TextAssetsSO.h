/*
 * Gathers the text tables behind one asset. TextAssetsSO refers to the single text files directly,
 * and reaches the race levels through a list asset of their own.
 */
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class WorldTextAssetsSO;

/// The layout file of each race level.
class MonsterRaceLevelAssetsSO : public DataAsset {
public:
    std::vector<Asset<TextAsset>> levelAssets;

    void Describe(Fields& f) override;
};

/// The baked tables and layouts.
class TextAssetsSO : public DataAsset {
public:
    Asset<TextAsset> nameJson;
    Asset<TextAsset> battleRewardJson;
    Asset<TextAsset> battleRewardJson_2;
    Asset<TextAsset> dialogDataJson;
    Asset<TextAsset> monsterDataText;
    Asset<TextAsset> achievementDataText;
    Asset<TextAsset> battleRewardBonusDataText;
    Asset<WorldTextAssetsSO> worldTextAssetsSO;
    Asset<MonsterRaceLevelAssetsSO> monsterRaceLevelAssetsSO;

    // Field names are given there as strings, so renaming a member here does not rename its field
    // in the content.
    void Describe(Fields& f) override;
};

}  // namespace vx
