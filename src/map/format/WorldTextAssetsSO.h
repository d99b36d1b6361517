#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

struct WorldTextAsset {
    std::string mapName;
    Asset<TextAsset> mapMainTextAsset;

    void Describe(Fields& f);
};

struct BattleTextAsset {
    std::string battleName;
    Asset<TextAsset> mapBattleTextAsset;

    void Describe(Fields& f);
};

struct IndoorTextAsset {
    std::string indoorName;
    /// Floor 0 first.
    std::vector<Asset<TextAsset>> indoorLayerTextAssets;

    void Describe(Fields& f);
};

/// The layout files of all maps, by the number of the world, arena or room.
class WorldTextAssetsSO : public DataAsset {
public:
    Asset<TextAsset> introTextAssetMap;
    /// World 0 for each starter; its own entry gives only the name.
    Asset<TextAsset> plantStartMap;
    Asset<TextAsset> fireStartMap;
    Asset<TextAsset> waterStartMap;
    std::vector<WorldTextAsset> worldTextAssetDatas;
    std::vector<BattleTextAsset> battleTextAssetDatas;
    std::vector<IndoorTextAsset> indoorTextAssetDatas;

    void Describe(Fields& f) override;

    bool HasWorld(int world) const { return world >= 0 && world < std::ssize(worldTextAssetDatas); }
    bool HasFloor(int room, int floor) const;

    /// Each throws for a number that the registry lacks.
    const Asset<TextAsset>& WorldLayout(int world, int starterSpecies) const;
    const Asset<TextAsset>& ArenaLayout(int arena) const;
    const Asset<TextAsset>& FloorLayout(int room, int floor) const;
};

}  // namespace vx
