/*
 * Runs the map drawers on small meshes and checks what they merge, by triangle counts, mesh names
 * and bounds. The fixture writes its own meshes, materials and templates and lists them in the
 * asset tables, so a key such as rock leads through a table to a template and on to a mesh. Finish
 * drives a drawing routine frame by frame to its end, and then Meshes, Triangles and Names report
 * what hangs under the shared holder.
 */
#include "base/Compression.h"
#include "core/data/AssetsSO.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "map/drawers/IndoorGameObjectDrawer.h"
#include "map/drawers/MapColliderDrawer.h"
#include "map/drawers/MapDecorDrawer.h"
#include "map/drawers/MapTileDrawer.h"
#include "map/drawers/TileTools.h"
#include "map/format/IndoorLayoutAssetSO.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A one-cell square, whose triangles are repeated to give it the wanted weight, and split into sub-meshes of two.
std::string Square(int triangles, bool isSplit = false) {
    std::vector<Vertex> corners;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        corners.push_back({.position = {uv.x - 0.5f, 0, uv.y - 0.5f}, .uv = uv});
    }
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    // Each turn adds two triangles, so the count should be even: 4 gives 12 indices, and when
    // split the sub-meshes start at 0 and 6.
    for (int i = 0; i < triangles; i += 2) {
        if (isSplit) subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), 6});
        indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
    }
    return Mesh(corners, indices, subMeshes).Save();
}

class DrawersTest : public EngineTest {
protected:
    DrawersTest() {
        PutData("square.mesh", Square(2));
        PutData("heavy.mesh", Square(600));
        PutData("pair.mesh", Square(4, true));
        PutData("moss.asset", R"({"type": "Material"})");
        PutData("clay.asset", R"({"type": "Material"})");
        PutData("fence.template", R"({"MapLayoutTileGameObject": {},
            "MeshRenderer": {"mesh": "pair", "materials": ["moss", "clay"]}})");
        PutData("post.template", R"({"MapLayoutTileGameObject": {},
            "MeshRenderer": {"mesh": "square", "materials": ["moss", "clay"]}})");
        PutData("rock.template", R"({"MapLayoutTileGameObject": {}, "MeshRenderer": {"mesh": "heavy"}})");
        PutData("lawn.template",
                R"({"MapLayoutTileGameObject": {"tileCombineMode": "Greedy"}, "MeshRenderer": {"mesh": "square"}})");
        PutData("lamp.template", R"({"MapLayoutDecorGameObject": {"decorCombineMode": "None", "isCulling": true}})");
        PutData("well.template", R"({"MapLayoutDecorGameObject": {}, "IndoorGameObject": {}, "children": [
            {"MeshRenderer": {"mesh": "square"}}, {"position": [0, 2, 0], "MeshRenderer": {"mesh": "square"}},
            {"MeshRenderer": {"mesh": "square", "materials": ["moss"]}}]})");
        // The tile lost is listed with no template behind it, so that its loading fails, while
        // sand is not listed at all.
        ReadJson(*AssetsSO::Instance(), Json::Parse(R"({
            "mapLayoutAssetSO": {
                "mapTileLayoutDictionary": {"Map1": {"mapTileAssetDictionary": {
                    "rock": {"mapTileAsset": "rock"}, "lawn": {"mapTileAsset": "lawn"}, "lost": {"mapTileAsset": "lost"},
                    "fence": {"mapTileAsset": "fence"}, "post": {"mapTileAsset": "post"}}}},
                "mapDecorLayoutDictionary": {"Map1": {"mapDecorAssetDictionary": {
                    "well": {"mapDecorAsset": "well"},
                    "lamp": {"usingAssetReference": false, "mapLayoutDecorGameObject": "lamp"}}}}},
            "indoorLayoutAssetSO": {"indoorLayoutGameObjectDictionary": {"Type1": {"dictionaryIndoorLayoutAsset": {
                "well": {"indoorGOAsset": "well"}}}}}})"));
    }

    /// Returns how many frames it took.
    int Finish(Routine drawing) {
        int frames = 0;
        for (const RoutineHandle task = StartTask(std::move(drawing)); !task.IsDone(); ++frames) Step();
        return frames;
    }

    std::vector<const Mesh*> Meshes() const {
        std::vector<const Mesh*> meshes;
        for (const MeshRenderer* renderer : holder.GetAllInChildren<MeshRenderer>()) {
            // Containers that were cleared but kept for reuse are switched off and do not count.
            if (renderer->IsActive()) meshes.push_back(renderer->mesh.Get());
        }
        return meshes;
    }

    std::vector<int> Triangles() const {
        std::vector<int> counts;
        for (const Mesh* mesh : Meshes()) counts.push_back(mesh->TriangleCount());
        return counts;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Mesh* mesh : Meshes()) names.push_back(mesh->assetId);
        return names;
    }

    Object& holder = Spawn(R"({"active": false})");
};

TEST_F(DrawersTest, TheTileThatFillsABatchOpensTheNextAndContainersAreReused) {
    auto& drawer = holder.Add<MapTileDrawer>();
    std::vector<MapLayoutTileGODataConfig> tiles(8, {.key = "rock", .localScale = Vec3(1)});
    tiles.push_back({.key = "rock", .chunk = 1, .localScale = Vec3(1)});
    tiles.push_back({.key = "lawn"});
    EXPECT_EQ(Finish(drawer.DrawMapTile(tiles)), 1);
    // Each rock weighs 600 triangles. The first batch stops at three, 1800, because a fourth would
    // bring 2400. The fourth opens the second batch as if it weighed nothing there, so that batch
    // takes four, 2400, and the eighth rock is left for the third. Chunk 1 has a batch of its own,
    // and the greedy lawn is a mesh of 2.
    EXPECT_THAT(Triangles(), ElementsAre(1800, 2400, 600, 600, 2));
    // Without materials the two chunks' batches share a name, but not a mesh.
    EXPECT_THAT(Names(), ElementsAre("Mesh Combined 0 12 1800", "Mesh Combined 1 16 2400", "Mesh Combined 2 4 600",
                                     "Mesh Combined 0 4 600", "Map1lawn"));

    drawer.ClearMapTile(false);
    // Clearing with false keeps what was loaded and all five containers, so this drawing is done
    // without waiting a frame and leaves four containers switched off. Clearing with true makes
    // the next drawing load again, which takes a frame.
    EXPECT_EQ(Finish(drawer.DrawMapTile({tiles[0]})), 0);
    EXPECT_THAT(Triangles(), ElementsAre(600));
    EXPECT_EQ(holder.ChildCount(), 5);

    drawer.ClearMapTile(true);
    EXPECT_EQ(Finish(drawer.DrawMapTile({tiles[0]})), 1);
}

TEST_F(DrawersTest, ATileLackingASubMeshOfItsBatchAddsToTheOthers) {
    auto& drawer = holder.Add<MapTileDrawer>();
    Finish(drawer.DrawMapTile({{.key = "fence", .localScale = Vec3(1)}, {.key = "post", .localScale = Vec3(1)}}));
    ASSERT_EQ(Meshes().size(), 1);
    const Mesh& mesh = *Meshes()[0];
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    // The fence and the post name the same two materials and so share a batch. Each gives six
    // indices to the first sub-mesh, but the post has no second one, which leaves the fence's six
    // alone there.
    EXPECT_EQ(mesh.SubMeshes()[0].count, 12);
    EXPECT_EQ(mesh.SubMeshes()[1].count, 6);
}

TEST_F(DrawersTest, AGreedyTileCoversItsRectangleOnceHoweverItIsTurned) {
    auto& drawer = holder.Add<MapTileDrawer>();
    // The rectangle runs from cell 0 to 3 and from 0 to 1, so it is 4 by 2, and its edges lie half
    // a cell further out, at -0.5 and 3.5, -0.5 and 1.5. A tilt of 45 degrees lifts the edge by
    // half the length it slopes along: 1 for the depth of 2, and 2 once a quarter turn makes it
    // slope along the 4. The quarter turn also swaps the repeats of the texture.
    const struct {
        Vec3 euler;
        float rise;
        Vec2 repeats;
    } cases[] = {{{0, 0, 0}, 0, {4, 2}}, {{0, 90, 0}, 0, {2, 4}}, {{45, 0, 0}, 1, {4, 2}}, {{45, 90, 0}, 2, {2, 4}}};
    for (const auto& [euler, rise, repeats] : cases) {
        const MapLayoutTileGODataConfig tile{.key = "lawn", .localEulerAngles = euler, .endGreedyPos = {3, 0, 1}};
        drawer.ClearMapTile(false);
        Finish(drawer.DrawMapTile({tile, tile}));
        ASSERT_THAT(Triangles(), ElementsAre(2));
        EXPECT_THAT(Meshes()[0]->GetBounds().min, IsNear(Vec3(-0.5f, -rise, -0.5f)));
        EXPECT_THAT(Meshes()[0]->GetBounds().max, IsNear(Vec3(3.5f, rise, 1.5f)));
        EXPECT_THAT(Meshes()[0]->Vertices()[2].uv, IsNear(repeats));
    }
}

TEST_F(DrawersTest, BadTilesAreReportedAndDrawNothing) {
    auto& drawer = holder.Add<MapTileDrawer>();
    const std::pair<MapLayoutTileGODataConfig, const char*> cases[] = {
        {{.key = "sand"}, "there is no tile sand"},
        {{.key = "lost"}, "cannot draw the map without 'lost'"},
        {{.key = "lawn", .localEulerAngles = {90, 0, 0}}, "stands upright"},
    };
    for (const auto& [tile, cause] : cases) {
        Finish(drawer.DrawMapTile({tile}));
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(cause)));
        EXPECT_THAT(Triangles(), testing::Each(0));
    }
}

TEST_F(DrawersTest, DecorIsMergedByMaterialOrPlacedWholeAndOfferedForCulling) {
    auto& drawer = holder.Add<MapDecorDrawer>();
    std::vector<MapLayoutDecorGODataConfig> decor(3, {.key = "well", .localScale = Vec3(2)});
    decor.push_back({.key = "lamp", .localPosition = {7, 0, 0}});
    std::vector<Vec3> offered;
    Finish(drawer.DrawMapDecor(decor, [&](ICullingTransform& piece) { offered.push_back(piece.GetObjectPosition()); }));
    // Three wells with two plain squares each make 12 triangles, and their one mossy square each
    // makes 6; the lamp has no mesh. The upper square sits at 2, which the scale of 2 doubles to
    // 4.
    EXPECT_THAT(Triangles(), ElementsAre(12, 6));
    EXPECT_EQ(Meshes()[0]->GetBounds().max.y, 4);
    EXPECT_THAT(offered, ElementsAre(Vec3(7, 0, 0)));

    drawer.ClearMapDecor(false);
    Step();
    EXPECT_FALSE(holder.GetInChildren<MapLayoutDecorGameObject>());
}

TEST_F(DrawersTest, ARoomIsMergedInWorldCoordinates) {
    holder.SetPosition({0, 0, 10});
    Finish(holder.Add<IndoorGameObjectDrawer>().DrawIndoorGameObject({.key = "well", .localScale = Vec3(1)}));
    EXPECT_THAT(Meshes().at(1)->GetBounds().max, IsNear(Vec3(0.5f, 0, 10.5f)));
    // The vertices already hold the holder's 10 along z, so the object that carries the mesh must
    // stay at the world's origin or the room would be moved twice.
    EXPECT_THAT(holder.Find("GameObject 1")->Position(), IsNear(Vec3(0)));
}

TEST_F(DrawersTest, TheToolsPreviewOneTiltedTileAndBuildNoLayer) {
    PutData("empty.bytes", Deflate("{}"));
    const Object& preview = Spawn(R"({"MeshRenderer": {}, "TestDrawingTile": {
        "mapLayoutTileGameObject": "lawn", "rotation": [45, 0, 0], "scale": [4, 1, 2]}})");
    auto& generator = Spawn(R"({"GreedyMeshGenerator": {"tileMaps": ["lawn"], "textAsset": "empty"},
        "children": [{"MeshRenderer": {"mesh": "square"}}]})")
                          .Require<GreedyMeshGenerator>();
    Step();
    const Mesh& tilted = *preview.Require<MeshRenderer>().mesh;
    // A scale of 4 by 2 has half sizes 2 and 1, and 45 degrees over the half depth of 1 rises by
    // 1. The normal still points straight up.
    EXPECT_THAT(tilted.GetBounds().max, IsNear(Vec3(2, 1, 1)));
    EXPECT_THAT(tilted.Vertices()[0].normal, IsNear(UP));

    generator.TestGenerateMap();
    EXPECT_EQ(generator.GetObject().ChildCount(), 0);
    EXPECT_TRUE(generator.tileMaps.empty());
}

TEST_F(DrawersTest, CollidersKeepTheirWorldCentreInGroupsByRotation) {
    const MapColliderDataConfig wall{.localEulerAngles = {0, 90, 0}, .center = {10, 0, 5}, .size = {6, 1, 1}};
    holder.Add<MapColliderDrawer>().DrawMapCollider(
        {wall, wall, {.mapColliderType = MapColliderType::Sphere, .radius = 1}});
    holder.SetActive(true);
    // The two walls share a rotation and so a child; the sphere gets the other.
    EXPECT_EQ(holder.ChildCount(), 2);
    // Turned by 90 degrees, the wall's length of 6 lies along z around 5, from 2 to 8, so the ray
    // meets it at 2; unturned it would be met at 4.5.
    EXPECT_NEAR(Physics::Raycast({{10, 0, -5}, FORWARD}, 20).value().point.z, 2, 1e-2f);
}

}  // namespace
}  // namespace vx
