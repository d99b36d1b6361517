/*
 * Previews a single greedy tile and resets the layer objects of a layout. The preview runs the
 * template's mesh through the GreedyMesh that the tile drawer also uses, then puts the result on
 * its own object's renderer. The generator reads a layout file, destroys its children and empties
 * its list of keys.
 */
#include "map/drawers/TileTools.h"

#include "engine/fields/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "map/drawers/GreedyMesh.h"
#include "map/format/MapLayoutDataConfig.h"

namespace vx {

VX_REGISTER(TestDrawingTile);
VX_REGISTER(TestGeneratePixel);
VX_REGISTER(GreedyMeshGenerator);

void TestDrawingTile::Describe(Fields& f) {
    // Required because OnStart uses the template without checking it.
    f.Require("mapLayoutTileGameObject", mapLayoutTileGameObject);
    f.Add("position", position);
    f.Add("rotation", rotation);
    f.Add("scale", scale);
}

void TestDrawingTile::OnStart() {
    const MeshPart tile = mapLayoutTileGameObject->Part();
    GreedyMesh greedy;
    greedy.Add(tile, position, rotation, scale);
    const Mesh stretched = greedy.Finish();
    // Unlike a drawn map, the preview keeps the tile's own normals.
    std::vector<Vertex> vertices = stretched.Vertices();
    // Normals are matched by index, which only makes sense when both meshes have the same number
    // of vertices. Otherwise the stretched mesh keeps the normals it came with.
    if (vertices.size() == tile.mesh->Vertices().size()) {
        for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].normal = tile.mesh->Vertices()[i].normal;
    }
    auto& renderer = GetObject().Require<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(vertices), stretched.Indices());
    renderer.materials = tile.materials;
}

// The renderer keeps its materials; only the mesh is dropped.
void TestDrawingTile::DestroyMesh() {
    GetObject().Require<MeshRenderer>().mesh = {};
}

void GreedyMeshGenerator::Describe(Fields& f) {
    f.Add("tileMaps", tileMaps);
    f.Add("mapLayoutDataSO", mapLayoutDataSO);
    f.Require("textAsset", textAsset);
    f.Add("loadTileNotOptimize", loadTileNotOptimize);
}

void GreedyMeshGenerator::TestGenerateMap() {
    // Read before clearing, so that a damaged file throws while the old layers are still there.
    const MapLayoutDataConfig layout = ReadMapLayout(*textAsset);
    TestClearLayerMap();
    GenerateMesh(layout.mapTileGODatas, mapLayoutDataSO.Get());
}

void GreedyMeshGenerator::GenerateMesh(std::span<const MapLayoutTileGODataConfig>, const MapLayoutAssetSO*) {
    tileMaps.clear();
}

// Takes the first child again and again, so it relies on DestroyNow removing the child at once; a
// deferred destruction would keep the loop from ending.
void GreedyMeshGenerator::TestClearLayerMap() {
    while (GetObject().ChildCount() > 0) GetObject().Child(0).DestroyNow();
}

// Unlike TestClearLayerMap, this keeps the child objects. A child without a MeshRenderer is merely
// hidden.
void GreedyMeshGenerator::ClearLayerOfMap() {
    for (const auto& layer : GetObject().Children()) {
        if (auto* renderer = layer->Get<MeshRenderer>()) renderer->mesh = {};
        layer->SetActive(false);
    }
}

// An exact match by linear search; an empty list gives false.
bool GreedyMeshGenerator::IsContainKey(const std::string& key, std::span<const std::string> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace vx
