/*
 * Draws small scenes and compares single pixels, whole pictures and draw counts with what they
 * should show. Most tests place flat squares before an orthographic camera on black, so a world
 * position maps directly to a pixel. Reading a pixel renders the scene anew, which also triggers
 * uploads and the release of data, so the order of pixel reads and other checks matters.
 * Statistics describe the latest render. Other cases cover shadows, particles, render targets and
 * lists drawn over the screen.
 */
#include <filesystem>

#include "engine/input/Screen.h"
#include "engine/particles/Emitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "support/DrawingTest.h"

namespace vx {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// The camera shows x and y from -2 to 2 in 40 x 40 pixels, on black.
class RendererTest : public DrawingTest {
protected:
    RendererTest() { Screen::SetSize({40, 40}); }

    static Camera& AddCamera() {
        // The orthographic size is half the height of the view: 2 shows y from -2 to 2.
        return Spawn(R"({"position": [0, 0, -10], "Camera":
            {"orthographic": true, "orthographicSize": 2, "clear": "Color", "background": "#000"}})")
            .Require<Camera>();
    }

    /// A unit square that faces the camera.
    static MeshRenderer& AddSquare(const Vec3& position, const Color& color, Blend blend = Blend::Opaque) {
        std::vector<Vertex> corners;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            corners.push_back({.position = {corner / 2.0f, 0}, .normal = -FORWARD});
        // Each square has a material of its own, so a test can change one without touching others.
        // Unlit shading keeps the pixel equal to the colour set here.
        const auto material = std::make_shared<Material>();
        material->shading = Shading::Unlit;
        material->blend = blend;
        material->color = color;
        auto& renderer = Object::Create("Square").Add<MeshRenderer>();
        renderer.GetObject().SetPosition(position);
        renderer.mesh = std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        renderer.materials = {material};
        return renderer;
    }

    // Four units across 40 pixels make 10 pixels a unit, with the origin at pixel 20. Rows count
    // downwards, so y is subtracted: (1, 1) is pixel (30, 10).
    static Rgba8 PixelAt(float x, float y) { return Renderer::Capture().At(int(20 + 10 * x), int(20 - 10 * y)); }

    Camera& camera = AddCamera();
};

TEST_F(RendererTest, DrawsTheRightWayUpAtEveryQualityAndSkipsWhatIsUnseen) {
    AddSquare({1, 1, 0}, RED);
    // The negative scale turns the winding around; the square must not vanish as a back face.
    AddSquare({-1, 1, 0}, GREEN).GetObject().SetLocalScale({-1, 1, 1});
    AddSquare({50, 0, 0}, BLUE);
    AddSquare({1, -1, 0}, BLUE).GetObject().layer = Layer::Preview;
    camera.layers = LayerMask::Of(Layer::Default);
    for (int level = Quality::HIGHEST; level >= Quality::LOWEST; --level) {
        Quality::SetLevel(level);
        EXPECT_THAT(PixelAt(1, 1), LooksLike(RED));
        EXPECT_THAT(PixelAt(-1, 1), LooksLike(GREEN));
        EXPECT_THAT(PixelAt(1, -1), LooksLike(BLACK));
    }
    // The blue squares, one out of view and one on a hidden layer, cost no draw. The counts come
    // from the lowest quality, the last one rendered, where no shadows add draws.
    EXPECT_EQ(Renderer::Stats().draws, 2);
    EXPECT_EQ(Renderer::Stats().triangles, 4);
}

TEST_F(RendererTest, BlendsFromFarToNearAndKeepsATransparentBackground) {
    // The nearer square is added first, so drawing in order of creation would put blue on top. Far
    // to near, blue over black gives 0.5 blue, and red over that gives 0.5 red and 0.25 blue.
    AddSquare({0, 0, 0}, RED.WithAlpha(0.5f), Blend::Translucent);
    AddSquare({0, 0, 1}, BLUE.WithAlpha(0.5f), Blend::Translucent);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Color(0.5f, 0, 0.25f)));

    camera.background = CLEAR;
    const Bitmap icon = Renderer::Capture(camera, {8, 8});
    // Coverage is 0.5 + 0.5 * 0.5 = 0.75. The colour is stored undivided by no background, so 0.5
    // red and 0.25 blue are divided by 0.75.
    EXPECT_THAT(icon.At(4, 4), LooksLike(Color(2.0f / 3, 0, 1.0f / 3, 0.75f)));
    EXPECT_THAT(icon.At(0, 0), LooksLike(CLEAR));
}

TEST_F(RendererTest, JointsMoveVerticesAndATintBrightens) {
    MeshRenderer& square = AddSquare({0, 0, 0}, {0.2f, 0.2f, 0.2f});
    // The joint shifts the square to x from 0.5 to 1.5, which leaves the origin bare.
    square.joints = {Trs({1, 0, 0}, NO_ROTATION, Vec3(1))};
    square.tint = {2, 2, 2};
    EXPECT_THAT(PixelAt(0, 0), LooksLike(BLACK));
    // 0.2 times the tint of 2 is 0.4, or about 102 of 255; untinted it would be 51.
    EXPECT_GT(PixelAt(1, 0).r, 100);
}

TEST_F(RendererTest, AMeshThatIsOnlyDrawnLetsItsDataGoOnceUploadedAndStillShows) {
    MeshRenderer& square = AddSquare({0, 0, 0}, RED);
    Mesh& mesh = *square.mesh;
    mesh.ReleaseOnceUploaded();
    // The request alone frees nothing: the data is needed until the first draw has uploaded it.
    EXPECT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(PixelAt(0, 0), Rgba8(255, 0, 0, 255));
    EXPECT_TRUE(mesh.Vertices().empty() && mesh.Indices().empty());
    // Count and bounds outlive the vertices and indices they were taken from, and the next draw
    // works from the uploaded copy.
    EXPECT_EQ(mesh.TriangleCount(), 2);
    EXPECT_EQ(mesh.GetBounds().Size(), Vec3(1, 1, 0));
    EXPECT_EQ(PixelAt(0, 0), Rgba8(255, 0, 0, 255));
    // One that may still be read keeps its data.
    EXPECT_EQ(AddSquare({0, 1, 0}, GREEN).mesh->Vertices().size(), 4u);
}

TEST_F(RendererTest, AMeshFromAFileLetsItsDataGoOnceUploadedAndReadsItAgainWhenAsked) {
    MeshRenderer& square = AddSquare({0, 0, 0}, RED);
    const std::string bytes = square.mesh->Save();
    PutData("shapes/square.mesh", bytes);
    square.mesh = Assets::Load<Mesh>("shapes/square");
    const Mesh& mesh = *square.mesh;
    EXPECT_EQ(PixelAt(0, 0), Rgba8(255, 0, 0, 255));
    // Unlike a mesh released for good, one that came from a file can be read again, so it does not
    // count as released.
    EXPECT_FALSE(mesh.IsReleased());
    // Only the file has them now.
    std::filesystem::remove(Assets::Locate("shapes/square", Mesh::EXTENSION));
    // The failed read must leave the mesh able to try again, as the next read does once the file
    // is back.
    EXPECT_ANY_THROW(mesh.Vertices());
    // What reads it, such as a map that combines it into its ground, gets the whole mesh back.
    PutData("shapes/square.mesh", bytes);
    EXPECT_EQ(mesh.Vertices().size(), 4u);
    const Mesh::Piece piece{&mesh, 0, Mat4(1)};
    EXPECT_EQ(Mesh::Combine({&piece, 1}).TriangleCount(), 2);
    EXPECT_EQ(PixelAt(0, 0), Rgba8(255, 0, 0, 255));
}

TEST_F(RendererTest, EachSubMeshDrawsItsOwnTrianglesWhetherItsIndicesTakeTwoBytesOrFour) {
    // Past the reach of two-byte indices, the squares' corners come last.
    for (const std::size_t padding : {std::size_t(0), std::size_t(70000)}) {
        MeshRenderer& square = AddSquare({0, 0, 0}, RED);
        std::vector<Vertex> vertices(padding);
        std::vector<std::uint32_t> indices;
        for (const float x : {-1.0f, 1.0f}) {
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (const Vertex& corner : square.mesh->Vertices())
                vertices.push_back({.position = corner.position + Vec3(x, 0, 0), .normal = corner.normal});
            for (const std::uint32_t index : square.mesh->Indices()) indices.push_back(first + index);
        }
        square.mesh = std::make_shared<Mesh>(vertices, indices, std::vector<SubMesh>{{0, 6}, {6, 6}});
        // A copy, so that turning the second submesh green leaves the first one red.
        square.materials.push_back(std::make_shared<Material>(*square.materials[0]));
        square.materials[1]->color = GREEN;
        EXPECT_EQ(PixelAt(-1, 0), Rgba8(255, 0, 0, 255)) << padding;
        EXPECT_EQ(PixelAt(1, 0), Rgba8(0, 255, 0, 255)) << padding;
        EXPECT_THAT(PixelAt(0, 1), LooksLike(BLACK)) << padding;
        // The old squares have to be gone before the next round, or they could hide a failure
        // there.
        square.GetObject().Destroy();
        Step();
    }
}

TEST_F(RendererTest, TheWindMovesOnlyWhatSways) {
    MeshRenderer& square = AddSquare({0, 0, 0}, WHITE);
    const auto movesWithTime = [&] {
        // More pixels than the usual 40 x 40, so that a slight movement shows.
        const Bitmap before = Renderer::Capture(camera, {200, 200});
        RunFor(1);
        return before != Renderer::Capture(camera, {200, 200});
    };
    EXPECT_FALSE(movesWithTime());
    std::vector<Vertex> vertices = square.mesh->Vertices();
    // Vertices 1 and 2 are the upper corners; the lower edge stays put.
    vertices[1].sway = vertices[2].sway = 1;
    square.mesh = std::make_shared<Mesh>(vertices, square.mesh->Indices());
    EXPECT_TRUE(movesWithTime());
}

TEST_F(RendererTest, AWorldMappedTextureRepeatsInEveryCell) {
    Bitmap stripes({4, 1}, Rgba8::From(RED));
    stripes.At(2, 0) = stripes.At(3, 0) = Rgba8::From(GREEN);
    MeshRenderer& wall = AddSquare({0, 0, 0}, WHITE);
    wall.GetObject().SetLocalScale(4);
    wall.materials[0]->texture = std::make_shared<Texture>(stripes);
    wall.materials[0]->worldMapped = true;
    // The picture repeats once a unit, in cells centred on whole numbers. Mapped by the mesh
    // instead, it would stretch once over all 4 units and leave the right half green throughout.
    for (const float cell : {-1.0f, 0.0f, 1.0f}) {
        EXPECT_THAT(PixelAt(cell - 0.25f, 0), LooksLike(RED));
        EXPECT_THAT(PixelAt(cell + 0.25f, 0), LooksLike(GREEN));
    }
}

TEST_F(RendererTest, APictureLeftUndrawnLetsTheDriversCopyGoAndShowsAgainWhenNextDrawn) {
    MeshRenderer& square = AddSquare({0, 0, 0}, WHITE);
    square.materials[0]->texture = std::make_shared<Texture>(Bitmap({1, 1}, Rgba8::From(GREEN)));
    gl::Uploads& uploads = Service<gl::Device>().uploads;
    EXPECT_THAT(PixelAt(0, 0), LooksLike(GREEN));
    const std::size_t held = uploads.TextureCount();
    square.GetObject().SetActive(false);
    // The picture was last used in the capture above. It is kept for IDLE_FRAMES frames without
    // use and let go in the one after.
    for (std::uint64_t frame = 0; frame < gl::Uploads::IDLE_FRAMES; ++frame) Renderer::DrawFrame();
    EXPECT_EQ(uploads.TextureCount(), held);
    // Only the picture goes: the noise that the shaders read stays, though nothing binds it again.
    Renderer::DrawFrame();
    EXPECT_EQ(uploads.TextureCount(), held - 1);
    square.GetObject().SetActive(true);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(GREEN));
    EXPECT_EQ(uploads.TextureCount(), held);
}

TEST_F(RendererTest, LinesAndMeshParticlesShowThroughACameraThatClearsNothing) {
    // The first camera sees no layer and only paints the green background. The second draws the
    // scene over it, so green remains wherever nothing is drawn.
    AddCamera().clear = Camera::Clear::Nothing;
    camera.background = GREEN;
    camera.layers = {0};
    Spawn(R"({"LineRenderer": {"points": [[-2, -1, 0], [2, -1, 0]], "width": 0.5, "color": "#00f"}})");
    MeshRenderer& square = AddSquare({1, 1, 0}, RED);
    // With the renderer off, red can come only from the particle that borrows its mesh and
    // material.
    square.SetEnabled(false);
    const auto emitter = std::make_shared<Emitter>();
    emitter->burst = 1;
    emitter->size = Vec2(1);
    emitter->mesh = square.mesh;
    emitter->material = square.materials[0];
    auto& system = square.GetObject().Add<ParticleSystem>();
    system.emitters = {emitter};
    // Started once the emitters are in place; the step that follows emits the burst.
    system.Play();
    Step();
    EXPECT_THAT(PixelAt(1, 1), LooksLike(RED));
    EXPECT_THAT(PixelAt(0, -1), LooksLike(BLUE));
    EXPECT_THAT(PixelAt(-1, 1), LooksLike(GREEN));
}

TEST_F(RendererTest, ATargetShowsWhatItsCameraSeesInTheSameFrame) {
    const Asset<RenderTexture> target("render/preview");
    Camera& preview = AddCamera();
    preview.target = target;
    preview.layers = LayerMask::Of(Layer::Preview);
    camera.layers = LayerMask::Of(Layer::Default);
    // The main camera does not see this layer, so red can reach the picture only through the
    // target that the sprite shows. A single capture has to fill the target before the sprite is
    // drawn.
    AddSquare({1, 1, 0}, RED).GetObject().layer = Layer::Preview;
    Object::Create("View").Add<SpriteRenderer>().sprite = target;

    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_THAT(PixelAt(1, 1), LooksLike(RED));
    EXPECT_THAT(PixelAt(1, -1), LooksLike(BLACK));
}

TEST_F(RendererTest, OnlyTheHighestQualityCastsShadowsAndTheOthersShowDiscs) {
    camera.GetObject().SetPosition({0, 10, 0});
    camera.GetObject().SetEuler({90, 0, 0});
    MeshRenderer& ground = AddSquare({0, 0, 0}, WHITE);
    // Without the unlit material the ground is shaded and can show shadows.
    ground.materials.clear();
    ground.GetObject().SetLocalScale(4);
    ground.GetObject().SetEuler({90, 0, 0});
    AddSquare({0, 2, 0}, RED).GetObject().SetEuler({90, 0, 0});
    Spawn(R"({"position": [-1, 0, -1], "DiscShadow": {}})");

    // The point lies outside the red square, which ends at 0.5, so the darkening is its shadow,
    // cast aside by the light. The disc at (-1, -1) is not shown at this quality.
    EXPECT_LT(PixelAt(1.2f, 1).r, 200);
    EXPECT_GT(PixelAt(-1, -1).r, 240);
    Quality::SetLevel(3);
    // At level 3 the two change places: the cast shadow is gone and the disc appears.
    EXPECT_GT(PixelAt(1.2f, 1).r, 240);
    EXPECT_LT(PixelAt(-1, -1).r, 200);
}

TEST_F(RendererTest, CastersAreLeftOutFarBeyondAViewThatLooksDownAndWhereTheirMaterialSays) {
    camera.orthographic = false;
    camera.fieldOfView = 40;
    camera.GetObject().SetPosition({0, 8.4f, -7.1f});
    // The view's upper edge points 50 - 20 = 30 degrees below the horizon and meets the ground
    // near z = 7.4.
    camera.GetObject().SetEuler({50, 0, 0});
    // A tree's height, on the ground well beyond the top of the picture.
    MeshRenderer& square = AddSquare({0, 2, 18}, RED);
    square.GetObject().SetLocalScale({1, 4, 1});
    square.materials.clear();

    Renderer::Capture();
    // Zero draws means that the square was left out of the shadows too, not just out of the
    // picture.
    EXPECT_EQ(Renderer::Stats().draws, 0);
    // One that is seen is drawn and casts, unless its material says otherwise.
    square.GetObject().SetPosition({0, 2, 3});
    Renderer::Capture();
    // One draw is for the shadows and one for the picture.
    EXPECT_EQ(Renderer::Stats().draws, 2);
    const auto shadowless = std::make_shared<Material>();
    shadowless->castsShadow = false;
    square.materials = {shadowless};
    Renderer::Capture();
    EXPECT_EQ(Renderer::Stats().draws, 1);
}

TEST_F(RendererTest, FlatListsAreClippedAndShowARewrittenTexture) {
    struct Panel : Drawable {
        Texture glyphs{{1, 1}, Texture::Format::DistanceField};
        void DrawOverScreen(DrawQueue& queue) override {
            DrawList& list = queue.Flat();
            // The clip cuts away what is below y = 20, counted upwards from the bottom. The pixel
            // at (1, 1) is inside, and the one at (1, -1) stays black.
            list.PushClip({{20, 20}, {100, 100}});
            list.AddRect({.texture = &glyphs, .outlineWidth = 0.2f, .outlineColor = BLUE}, {{0, 0}, {40, 40}}, GREEN);
        }
    };
    Panel& panel = Object::Create("Panel").Add<Panel>();
    // The value 40 lies outside the shape, 100 within its outline and 200 in its fill. The texture
    // has been uploaded by the second round, so each later write must reach the driver's copy as
    // well.
    for (const auto& [distance, color] : {std::pair<std::uint8_t, Color>{40, BLACK}, {100, BLUE}, {200, GREEN}}) {
        panel.glyphs.Write({0, 0}, {1, 1}, {&distance, 1});
        EXPECT_THAT(PixelAt(1, 1), LooksLike(color));
        EXPECT_THAT(PixelAt(1, -1), LooksLike(BLACK));
    }
}

TEST_F(RendererTest, TheSameStateGivesTheSamePicture) {
    camera.clear = Camera::Clear::Sky;
    AddSquare({1, 1, 0}, WHITE).materials = {Asset<Material>("materials/water")};
    const Bitmap still = Renderer::Capture();
    Template<>("effects/hits/fire").Instantiate();
    Step(10);
    const Bitmap picture = Renderer::Capture();
    EXPECT_FALSE(picture == still);
    // An extra frame without a step must change nothing: drawing may not advance water, sky or
    // particles.
    Renderer::DrawFrame();
    EXPECT_TRUE(Renderer::Capture() == picture);
    EXPECT_TRUE(Bitmap::FromPng(picture.ToPng()) == picture);
}

TEST_F(RendererTest, CanvasParticlesAreDrawnOnTheCanvasAlone) {
    Spawn(R"({"Canvas": {}, "RectTransform": {}, "children": [{"RectTransform": {}, "CanvasParticles": {},
        "ParticleSystem": {"scale": 500, "emitters": [{"burst": 1, "size": 1, "offset": [1, 1, 0], "colors": ["#f00"]}]}}]})");
    Step(2);
    EXPECT_THAT(PixelAt(1, 1), LooksLike(RED));
    EXPECT_THAT(PixelAt(0, 0), LooksLike(BLACK));
    // A single draw shows that the world camera does not draw the particle a second time.
    EXPECT_EQ(Renderer::Stats().draws, 1);
}

}  // namespace
}  // namespace vx
