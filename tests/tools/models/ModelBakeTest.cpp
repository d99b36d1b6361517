/*
 * Bakes model descriptions through the whole baker and examines the meshes, models and icon that
 * come out. Each source under test is written as a.model.json, so it replaces the one before, and
 * Baked reads what the latest bake left. Mistakes runs the baker and returns what it refused; Bake
 * expects no mistakes and loads the mesh.
 */
#include "bake/Baker.h"
#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelBakeTest : public testing::Test {
protected:
    ModelBakeTest() {
        Put("models/outlines.json", R"({"oval": {"symmetric": true, "points": [[0,-1], [1,0], [0,1]]}})");
        // The plan beast leaves out the neck, which the tree puts between head and body. In a
        // baked skeleton the head's parent is then the body.
        Put("models/plans.json", R"({"parents": {"body": "root", "head": "neck", "neck": "body", "earR": "head"},
            "plans": {"beast": {"joints": ["body", "head"]}}, "sockets": {}})");
        Put("animation/beast.asset.json", R"({"type": "AnimationSet"})");
    }

    void Put(const std::string& name, std::string_view text) const { WriteFile(_temp.path / "content" / name, text); }
    std::string Baked(const std::string& name) const { return ReadFile(_temp.path / "data" / name); }
    std::vector<std::string> Mistakes(std::string_view source) const {
        Put("a.model.json", source);
        return Baker({_temp.path, {_temp.path / "content"}, _temp.path / "data"}).Run().mistakes;
    }
    std::shared_ptr<Mesh> Bake(std::string_view source) const {
        EXPECT_THAT(Mistakes(source), testing::IsEmpty());
        return Mesh::Load(Baked("a.mesh"));
    }

private:
    TempFolder _temp;
};

/// Negative when the triangles face inwards, and off when the surface has a hole.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    // Each triangle spans a signed tetrahedron with the origin, and for a closed surface their sum
    // does not depend on where the origin lies. The shift by 3 moves the shape off the origin: a
    // hole in a plane through it, such as the open cut of a half ball, would otherwise leave out a
    // volume of zero and go unnoticed.
    const auto at = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position + 3.0f; };
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

TEST_F(ModelBakeTest, EverySolidIsClosedFacesOutwardsAndHasItsSize) {
    // The bar from (1, 0, 0) to (4, 0, 4) is 5 long, so 1 x 2 x 5 and its mirror image make 20.
    // The tube follows a half circle of radius 2, which is 2 PI long, and its two round ends,
    // together a ball of radius 0.3, count as 0.4 more. The lathe is a cylinder of PI and a cone
    // of PI / 3, and the slab a square of 4 less a notch of 1.
    const std::pair<const char*, float> cases[] = {
        {R"("ball": [1, 0.5, 2])", 4 * PI / 3},
        {R"("ball": 1, "cut": [0.5, 1])", 2 * PI / 3},
        {R"("box": [1, 2, 3], "round": 0.05)", 6},
        {R"("box": [1, 2], "from": [1, 0, 0], "to": [4, 0, 4], "mirror": true)", 20},
        {R"("cylinder": 1, "length": 2)", 2 * PI},
        {R"("cone": 1, "to": [0, 0, 3])", PI},
        {R"("tube": 0.3, "path": [[2, 0, 0], [0, 2, 0], [-2, 0, 0]])", PI * 0.09f * (2 * PI + 0.4f)},
        {R"("torus": [1, 0.5])", PI * PI / 2},
        {R"("lathe": [[1, 0], [1, 1], [0, 2]], "sharp": true)", 4 * PI / 3},
        {R"("slab": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "sharp": true, "thick": 1)", 3},
        {R"("puff": "oval", "size": 1, "thick": 1)", 2 * PI / 3},
    };
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(VolumeOf(*Bake(fmt::format(R"({{"shapes": [{{{}}}]}})", shape))), volume, volume * 0.12f) << shape;
}

TEST_F(ModelBakeTest, APuffWithOneLongStraightSideIsFilledWithFewTriangles) {
    const auto wing = Bake(R"({"detail": 1, "shapes": [{"thick": 0.055, "puff": [[0,0.2,1], [0.24,0.24], [0.44,0.33],
        [0.54,0.5,1], [0.58,0.2], [0.52,-0.08,1], [0.42,0,1], [0.36,-0.24,1], [0.26,-0.14,1], [0.17,-0.38,1],
        [0,-0.28,1]]}]})");
    // The straight side at x = 0 has no point between y = -0.28 and 0.2, while the other side has
    // nine.
    EXPECT_LT(wing->TriangleCount(), 600);
}

TEST_F(ModelBakeTest, PaintLiesJustAboveTheSurfaceWhereItIsAimed) {
    const auto mesh = Bake(R"({"shapes": [{"box": 2, "at": [0, 1, 0], "add": [
        {"paint": "oval", "size": 0.2, "aim": [90, 0], "shift": [0, 0.5], "color": "#f00", "mirror": true}]}]})");
    Bounds painted;
    for (const Vertex& vertex : mesh->Vertices()) {
        if (vertex.color.g == 0) painted.Include(vertex.position);
    }
    // The box spans x from -1 to 1 and y from 0 to 2. The aim hits the middle of a side at y = 1,
    // the shift lifts the paint to 1.5, and the mirror paints the opposite side too. So the bounds
    // are a hair over 2 wide and twice 0.2 in y and z.
    EXPECT_GT(painted.max.x, 1);
    EXPECT_LT(glm::distance(painted.Center(), Vec3(0, 1.5f, 0)), 0.005f);
    EXPECT_LT(glm::distance(painted.Size(), Vec3(2, 0.4f, 0.4f)), 0.01f);
}

TEST_F(ModelBakeTest, ExtendsABaseWithPiecesMirroredJointsAndSlotsWithinItsBudget) {
    Put("models/parts/ear.part.json", R"({"params": {"r": 1}, "shapes": [{"joint": "earR", "ball": "$r"}]})");
    Put("base.model.json", R"({"abstract": true, "plan": "beast", "materials": {"face": {}}, "shapes": [
        {"joint": "head", "ball": 0.5, "at": [0, 2, 0], "slot": "face"}, {"joint": "body", "ball": 1},
        {"name": "pole", "box": [1, 9, 1]}]})");
    const auto mesh = Bake(R"({"extends": "base", "override": {"pole": null}, "triangles": 500, "shapes": [
        {"use": "ear", "r": 0.1, "on": "head", "aim": [90, 0], "mirror": true}]})");
    EXPECT_THAT(mesh->TriangleCount(), testing::AllOf(testing::Gt(250), testing::Le(500)));

    const auto model = Model::Load(Baked("a.model"));
    EXPECT_THAT(model->slots, ElementsAre("face", ""));
    // The top of the head, 2 + 0.5. The pole, with its side of 9, would make the model higher if
    // the override had not removed it.
    EXPECT_NEAR(model->height, 2.5f, 0.01f);
    const Skeleton& skeleton = model->skeleton;
    const Joint& ear = skeleton.joints.at(skeleton.FindJoint("earL"));
    // The piece is made for earR, and its mirror image gets the joint earL. It sits on the head's
    // surface, 0.5 to the side of the middle.
    EXPECT_NEAR(ear.position.x, -0.5f, 0.05f);
    EXPECT_EQ(ear.parent, skeleton.FindJoint("head"));
    EXPECT_EQ(skeleton.joints.at(ear.parent).parent, skeleton.FindJoint("body"));
}

TEST_F(ModelBakeTest, AMovingBodyGetsACoarseMeshOnItsJointsEvenWithAThinRing) {
    const auto mesh = Bake(R"({"plan": "beast", "materials": {"face": {}}, "shapes": [{"joint": "body", "ball": 1},
        {"joint": "head", "ball": 0.5, "at": [0, 2, 0], "slot": "face"}]})");
    const auto model = Model::Load(Baked("a.model"));
    ASSERT_EQ(model->coarse.Id(), "a-coarse");
    const auto coarse = Mesh::Load(Baked("a-coarse.mesh"));
    EXPECT_LT(coarse->TriangleCount(), mesh->TriangleCount() * 2 / 3);
    ASSERT_EQ(coarse->SubMeshCount(), mesh->SubMeshCount());
    // The head's sub-mesh stays on the head's joint, as in the full mesh.
    const int head = model->skeleton.FindJoint("head");
    const SubMesh& face = coarse->SubMeshes()[0];
    for (const std::uint32_t index : std::span(coarse->Indices()).subspan(face.first, face.count))
        ASSERT_EQ(coarse->Vertices()[index].joints[0], head);

    // A ring too thin to be made at the lowest coarse detail is made at a finer one.
    Bake(R"({"plan": "beast", "shapes": [{"joint": "body", "ball": 1}, {"joint": "head", "ball": 0.5, "at": [0, 2, 0],
        "add": [{"torus": [0.3, 0.0015], "aim": [0, 0]}]}]})");
    EXPECT_EQ(Model::Load(Baked("a.model"))->coarse.Id(), "a-coarse");
    // Without a plan the model gets no coarse mesh, and the id is empty although the bakes before
    // made one.
    Bake(R"({"shapes": [{"ball": 1}]})");
    EXPECT_TRUE(Model::Load(Baked("a.model"))->coarse.Id().empty());
}

TEST_F(ModelBakeTest, DrawsAnIconThatFillsATransparentPicture) {
    Bake(R"({"icon": {"size": 32}, "shapes": [{"ball": 5, "at": [9, 0, 0], "color": "#f00"}]})");
    const Bitmap icon = Bitmap::FromPng(Baked("a.png"));
    // The ball lies 9 from the origin, yet it must fill the picture: in the middle row even
    // columns 3 and 28 of 32 are opaque, while the corner stays clear because the ball is round.
    // Shading changes the red, so only its ratio to green is checked.
    EXPECT_EQ(icon.At(1, 1).a, 0);
    for (const int x : {3, 16, 28})
        EXPECT_TRUE(icon.At(x, 16).a == 255 && icon.At(x, 16).r > 2 * icon.At(x, 16).g) << x;
}

TEST_F(ModelBakeTest, AMistakeGivesItsPlaceAndCause) {
    // The index in shapes[1] counts from 0. A shift of 5 goes past a ball of radius 1, beast needs
    // a head as well as a body, and a box cannot be made of 5 triangles.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": [{"ball": 1}, {"ball": 1, "colour": "red"}]})", "shapes[1]"},
        {R"({"shapes": [{"ball": 1, "color": "fur"}]})", "'fur' is neither in the palette"},
        {R"({"shapes": [{"ball": 1, "on": "nose"}]})", "no earlier shape is named 'nose'"},
        {R"({"shapes": [{"ball": 1, "add": [{"ball": 1, "aim": [0, 0], "shift": [5, 0]}]}]})", "misses"},
        {R"({"shapes": [{"tube": 1}]})", "it needs 'to'"},
        {R"({"shapes": [{"use": "gone"}]})", "models/parts/gone.part.json"},
        {R"({"plan": "beast", "shapes": [{"joint": "body", "ball": 1}]})", "needs the joint 'head'"},
        {R"({"animation": "dance", "shapes": [{"ball": 1}]})", "animation: the game data has no"},
        {R"({"triangles": 5, "shapes": [{"box": 1}]})", "the limit is 5"},
        {R"({"extends": "a"})", "extends itself"},
    };
    for (const auto& [source, cause] : cases) EXPECT_THAT(Mistakes(source), ElementsAre(HasSubstr(cause))) << source;
}

}  // namespace
}  // namespace vx::bake
