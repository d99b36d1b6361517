#pragma once

#include <span>

#include "map/format/MapLayoutAssetSO.h"
#include "map/format/MapPieces.h"

/// Components for trying out tiles in a scene of one's own. The game places none of them.
namespace vx {

/// Previews one greedy tile on its object's MeshRenderer.
class TestDrawingTile : public Component {
public:
    Template<MapLayoutTileGameObject> mapLayoutTileGameObject;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    void Describe(Fields& f) override;
    void DestroyMesh();

private:
    void OnStart() override;
};

class TestGeneratePixel : public Component {};

/// Reads a layout and resets the layers under it. It builds none: its list of keys is emptied before it is walked.
class GreedyMeshGenerator : public Component {
public:
    std::vector<std::string> tileMaps;
    Asset<MapLayoutAssetSO> mapLayoutDataSO;
    Asset<TextAsset> textAsset;
    bool loadTileNotOptimize = false;

    void Describe(Fields& f) override;
    void TestGenerateMap();
    /// Would build a layer for each key of `tileMaps`, but empties that list first.
    void GenerateMesh(std::span<const MapLayoutTileGODataConfig> tiles, const MapLayoutAssetSO* tileAssets);
    void TestClearLayerMap();
    /// Frees the children's meshes and hides them.
    void ClearLayerOfMap();
    bool IsGreedyContain(const std::string& key) const { return IsContainKey(key, tileMaps); }
    static bool IsContainKey(const std::string& key, std::span<const std::string> keys);
};

}  // namespace vx
