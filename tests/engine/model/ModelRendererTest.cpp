/*
 * Checks how a drawn body takes its skeleton, materials and meshes from model data that the tests
 * store first and then name in spawned objects. Pose changes reach attachments after a step, while
 * a material or mesh set on one body must stay with that body. The last test fills a draw queue
 * directly and reads back which mesh was chosen.
 */
#include "engine/model/ModelRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class ModelRendererTest : public EngineTest {
protected:
    ModelRendererTest() {
        PutData("doll.model", R"({"outline": 0.01, "slots": ["face", ""], "materials": [{}, null], "skeleton": {
            "joints": [{"name": "root"}, {"name": "head", "parent": 0, "position": [0, 1, 0]}],
            "sockets": [{"name": "hat", "joint": 1, "position": [0, 1.5, 0]}]}})");
    }
};

TEST_F(ModelRendererTest, AnAttachmentFollowsItsSocketThroughThePose) {
    Object& doll = Spawn(R"({"position": [5, 0, 0], "scale": 2, "ModelRenderer": {"model": "doll"}, "children": [
        {"name": "Hat", "Attachment": {"joint": "hat"}}, {"name": "Odd", "Attachment": {"joint": "tail"}}]})");
    // The socket's position is measured from the model, not from its joint: 1.5 times the scale of
    // 2 gives 3 above the body.
    EXPECT_THAT(doll.Find("Hat")->Position(), IsNear(Vec3(5, 3, 0)));

    ModelRenderer& body = doll.Require<ModelRenderer>();
    // The head is now at (0, 1, 1). The hat sits 0.5 above it, which the quarter turn swings
    // forward to (0, 1, 1.5); doubled and moved by 5 along x, that is (5, 2, 3).
    body.Pose()[0].position = {0, 0, 1};
    body.Pose()[body.FindJoint("head")].rotation = FromEuler({90, 0, 0});
    Step();
    EXPECT_THAT(doll.Find("Hat")->Position(), IsNear(Vec3(5, 2, 3)));
    EXPECT_THAT(doll.Find("Hat")->Up(), IsNear(FORWARD));
    // An attachment whose joint name is unknown stays at the body's origin.
    EXPECT_THAT(doll.Find("Odd")->Position(), IsNear(doll.Position()));
}

TEST_F(ModelRendererTest, ASlotIsRecolouredOnOneBodyOnly) {
    const Template<> doll = MakeTemplate(R"({"ModelRenderer": {"model": "doll"}})");
    ModelRenderer& first = doll.Instantiate().Require<ModelRenderer>();
    const auto tanned = std::make_shared<Material>();
    first.SetMaterial("face", tanned);
    EXPECT_EQ(first.materials.at(0).Get(), tanned.get());

    const ModelRenderer& second = doll.Instantiate().Require<ModelRenderer>();
    // The second body still has the model's own material, so the change to the first did not write
    // through to the shared model.
    EXPECT_EQ(second.materials.at(0), second.model->materials[0]);
    EXPECT_EQ(second.outline, 0.01f);
}

TEST_F(ModelRendererTest, ABodySmallOnScreenIsDrawnCoarselyUnlessItsMeshWasSetByHand) {
    const auto triangles = [](int count) {
        std::vector<Vertex> corners{{.position = {-0.5f, 0, 0}}, {.position = {0, 1, 0}}, {.position = {0.5f, 0, 0}}};
        // Every index is 0, so the triangles have no area; the corners give the mesh its size and
        // the count tells the meshes apart.
        return Mesh(corners, std::vector<std::uint32_t>(3 * count, 0)).Save();
    };
    PutData("statue.mesh", triangles(4));
    PutData("statue-coarse.mesh", triangles(1));
    PutData("statue.model", R"({"mesh": "statue", "coarse": "statue-coarse"})");
    const Camera& camera = Spawn(R"({"Camera": {"fieldOfView": 60}})").Require<Camera>();
    ModelRenderer& body = Spawn(R"({"ModelRenderer": {"model": "statue"}})").Require<ModelRenderer>();
    const auto drawnTriangles = [&](float distance) {
        body.GetObject().SetPosition({0, 0, distance});
        std::deque<DrawList> lists;
        DrawQueue queue(&camera, camera.GetView({540, 960}), lists);
        body.Draw(queue);
        return queue.Meshes().at(0).mesh->TriangleCount();
    };
    EXPECT_EQ(drawnTriangles(2), 4);
    EXPECT_EQ(drawnTriangles(20), 1);
    // At the same distance of 20, a mesh set by hand wins over the model's coarse one.
    body.mesh = Mesh::Load(triangles(2));
    EXPECT_EQ(drawnTriangles(20), 2);
}

}  // namespace
}  // namespace vx
