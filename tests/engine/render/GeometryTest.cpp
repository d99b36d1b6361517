/*
 * Checks the geometry and picture code by its numbers, without reading back a drawn frame. Meshes
 * and bitmaps go through saving, loading and combining, and damaged input must fail with a message
 * that says why. Draw lists are judged by the batches and vertices they collect, and the camera by
 * whether its conversions between world, screen and clip space agree with each other.
 */
#include <cmath>
#include <cstring>

#include "base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using CameraTest = EngineTest;

// A flat unit square in x and z, with one triangle in each submesh. The corners run so that the
// cross product of a triangle's edges points up, which the combining test relies on.
Mesh TwoTriangles() {
    return {{{.position = {0, 0, 0}}, {.position = {0, 0, 1}}, {.position = {1, 0, 0}}, {.position = {1, 0, 1}}},
            {0, 1, 2, 2, 1, 3},
            {{0, 3}, {3, 3}}};
}

TEST(MeshTest, CombiningPlacesEachPieceAndKeepsMirroredFacesOutwards) {
    const Mesh source = TwoTriangles();
    // The first piece is raised by 2; the second is stretched over x from -3 to 0. Together they
    // span 4 by 2 by 1.
    const Mesh::Piece pieces[] = {{&source, 0, Trs({0, 2, 0}, NO_ROTATION, Vec3(1))},
                                  {&source, 1, Trs(Vec3(0), NO_ROTATION, {-3, 1, 1})}};
    const Mesh mesh = Mesh::Combine(pieces);
    // Each piece uses one submesh, so it brings 3 of the source's 4 vertices.
    EXPECT_EQ(mesh.VertexCount(), 6);
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_THAT(mesh.GetBounds().Size(), IsNear(Vec3(4, 2, 1)));
    const auto corner = [&](int i) { return mesh.Vertices()[mesh.Indices()[i]]; };
    for (const int i : {0, 3}) {
        const Vec3 origin = corner(i).position;
        // A negative scale reverses the winding, so combining has to swap the corners of the
        // mirrored piece or its face would point down.
        EXPECT_THAT(Normalized(glm::cross(corner(i + 1).position - origin, corner(i + 2).position - origin)),
                    IsNear(UP));
        EXPECT_THAT(corner(i).normal, IsNear(UP));
    }
    EXPECT_EQ(Mesh::Combine(pieces, Mesh::Combining::SubMeshPerPiece).SubMeshes().at(1).first, 3u);
}

TEST(MeshTest, DamagedDataIsRefused) {
    const std::string bytes = TwoTriangles().Save();
    EXPECT_EQ(Mesh::Load(bytes)->Save(), bytes);
    EXPECT_THAT([&] { Mesh::Load(bytes.substr(0, bytes.size() - 1)); }, FailsWith("cut short"));
    // With a single vertex, index 1 points at nothing.
    EXPECT_THAT([] { Mesh({{}}, {0, 0, 1}); }, FailsWith("missing vertex"));
    EXPECT_THAT([] { Texture::Load("GIF89a"); }, FailsWith("not a PNG"));
    EXPECT_THAT([] { Bitmap::FromPng(Bitmap({9, 9}).ToPng().substr(0, 40)); }, FailsWith("damaged"));
}

TEST(BitmapTest, APictureReadsTheSameAsBytesAndFromAPngWithoutAlpha) {
    Bitmap picture({3, 2});
    for (int i = 0; i < 6; ++i)
        picture.pixels[i] = {std::uint8_t(40 * i), 7, std::uint8_t(250 - i), std::uint8_t(i * 50)};
    const std::vector<std::uint8_t> bytes = Bitmap::PngBytes(picture.ToPng());
    ASSERT_EQ(bytes.size(), 6 * sizeof(Rgba8));
    EXPECT_EQ(std::memcmp(bytes.data(), picture.pixels.data(), bytes.size()), 0);

    // Three pixels a row, without alpha: the decoder pads each row, and the picture is made opaque.
    const std::string rgb{
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x03\0\0\0\x02\x08\x02\0\0\0\x12\x16\xf1\x4d\0\0\0"
        "\x1cIDATx\x9c\x63\x60\x10\x91\xe3\x12\x91\x17\x11\x51\x60\x48\x11\x91\xcb\x13\x91\xaf"
        "\x10\x51\0\0\x14\x66\x02\x9b\xa9\x7c\x67\x9a\0\0\0\0IEND\xae\x42\x60\x82",
        85};
    // The bytes above come with an explicit length because they contain zeros, at which a plain C
    // string would end.
    const Bitmap opaque = Bitmap::FromPng(rgb);
    ASSERT_EQ(opaque.size, Vec2i(3, 2));
    EXPECT_EQ(opaque.At(2, 1), Rgba8(120, 20, 32, 255));
    EXPECT_EQ(opaque.At(0, 1), Rgba8(100, 20, 30, 255));
    EXPECT_EQ(std::memcmp(Bitmap::PngBytes(rgb).data(), opaque.pixels.data(), 6 * sizeof(Rgba8)), 0);
}

TEST(BitmapTest, AChannelIsClampedAndRoundsToTheNearestByteWithHalvesUp) {
    const auto byteOf = [](float channel) { return int{Rgba8::From({channel, 0, 0, 0}).r}; };
    EXPECT_EQ(byteOf(-0.2f), 0);
    EXPECT_EQ(byteOf(1.7f), 255);
    EXPECT_EQ(byteOf(1), 255);
    for (int below = 0; below < 255; ++below) {
        // The channel that scales to the half between two bytes, and the nearest channels either side of it.
        const float half = static_cast<float>(below) + 0.5f;
        const float at = half / 255;
        // Adding 0.5 in float and cutting off the fraction is not enough: for the float just below
        // 0.5 the sum rounds to 1, one byte too high.
        for (const float channel : {std::nextafter(at, 0.0f), at, std::nextafter(at, 1.0f)}) {
            EXPECT_EQ(byteOf(channel), channel * 255 < half ? below : below + 1) << channel;
        }
    }
}

TEST(DrawListTest, ShapesShareABatchUnlessThatWouldChangeWhatIsOnTop) {
    const Texture card({1, 1}), icon({1, 1});
    DrawList list;
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        list.AddRect({.texture = &card}, {{x, 0}, {x + 10, 10}});
        list.AddRect({.texture = &icon}, {{x + 2, 2}, {x + 8, 8}});
    }
    // No card touches an earlier icon, so the cards can share one batch and the icons another
    // drawn after it.
    EXPECT_EQ(list.Batches().size(), 2u);
    // This card lies on the first icon, which spans 2 to 8. In the cards' batch it would be drawn
    // beneath that icon, so it needs a third batch.
    list.AddRect({.texture = &card}, {{5, 5}, {6, 6}});
    EXPECT_EQ(list.Batches().size(), 3u);
}

TEST(DrawListTest, NestedClipsCutPositionsAndTextureCoordinatesAlike) {
    DrawList list;
    list.PushClip({{2, 0}, {20, 10}});
    // The inner clip is cut by the outer one, leaving x from 2 to 6. The second rectangle starts
    // at 7 and must add no vertices.
    list.PushClip({{0, 0}, {6, 10}});
    list.AddRect({}, {{0, 0}, {10, 10}});
    list.AddRect({}, {{7, 0}, {10, 10}});
    ASSERT_EQ(list.Batches().size(), 1u);
    for (const DrawList::Packed& vertex : list.Batches()[0].vertices) {
        EXPECT_NEAR(vertex.position.x, 4, 2.001);
        // A cut edge keeps the texture coordinate of its place in the full rectangle: at x = 2
        // that is 0.2, not 0.
        EXPECT_THAT(vertex.uv, IsNear(Vec2(vertex.position.x / 10, 1 - vertex.position.y / 10)));
    }
}

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    auto& camera = Spawn(R"({"position": [1, 6, -5], "rotation": [40, 20, 0], "Camera": {}})").Require<Camera>();
    const Vec3 point(3, 0.5f, 2);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreen(point);
        const Vec4 clip = camera.GetView().viewProjection * Vec4(point, 1);
        // Screen pixels are brought to the range -1 to 1 to match clip space. The division by w
        // matters for the perspective view, where w varies with depth.
        EXPECT_THAT(Vec2(clip) / clip.w, IsNear(Vec2(screen) / Vec2(camera.PixelSize()) * 2.0f - 1.0f));
        EXPECT_THAT(camera.ScreenToWorld(screen), IsNear(point));
        const Ray ray = camera.ScreenRay(screen);
        // Compared from the ray's own origin, since orthographic rays start at different places
        // and run parallel.
        EXPECT_THAT(Normalized(point - ray.origin), IsNear(ray.direction));
    }
}

}  // namespace
}  // namespace vx
