/*
 * Photographs objects on a private stage with its own camera, layer and sky. PointsOf gathers the
 * points that matter, Frame fits the camera around them, and Capture renders. Photograph runs the
 * last two in that order, while Capture alone uses the camera as it was left.
 */
#include "engine/model/Studio.h"

#include "base/Error.h"
#include "engine/model/ModelRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"

namespace vx {
namespace {

/// The camera's distance, in lengths of the subject's diagonal.
constexpr float DISTANCE = 2.5f;
constexpr float MARGIN = 1.07f;
constexpr int SUPERSAMPLING = 2;
/// Towards the light, as the camera sees it: over its left shoulder.
const Vec3 KEY_LIGHT{-0.42f, 0.5f, -0.76f};

// Parents have lower indices, so the climb can stop at or below `ancestor`. From 5 through 3 to 1,
// looking for 2, it ends at 1 and fails.
bool HangsFrom(const Skeleton& skeleton, int joint, int ancestor) {
    while (joint > ancestor) joint = skeleton.joints[joint].parent;
    return joint == ancestor;
}

}  // namespace

Studio::Studio() : _stage(Object::Create("Studio")), _camera(Object::Create("Camera", _stage.Get()).Add<Camera>()) {
    _stage->Persist();
    _camera->SetEnabled(false);
    _camera->layers = LayerMask::Of(Layer::Studio);
    _camera->clear = Camera::Clear::Color;
    _camera->shadows = false;
    // A sky of its own lets Frame move the sun for this camera.
    _camera->sky = std::make_shared<Sky>();
    _camera->sky->fogStart = 1e4f;
    _camera->sky->fogEnd = 2e4f;
}

Studio::~Studio() {
    if (_stage) _stage->DestroyNow();
}

Camera& Studio::GetCamera() const {
    return *_camera;
}

ModelRenderer& Studio::AddModel(const std::string& id) {
    ModelRenderer& body = Object::Create("Model", &Stage()).Add<ModelRenderer>();
    body.SetModel(Asset<Model>(id));
    return body;
}

std::vector<Vec3> Studio::PointsOf(const Object& object, const std::string& joint) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsLive()) continue;
        const auto* body = joint.empty() ? nullptr : dynamic_cast<const ModelRenderer*>(renderer);
        // Without a joint name the focus is 0, which passes the check below. A plain mesh has no
        // joints to filter by, so its points are all kept.
        const int focus = body ? body->FindJoint(joint) : 0;
        Expect(focus != Skeleton::NO_JOINT, "there is no joint '{}' to focus on", joint);
        if (renderer->mesh->IsReleased()) {
            // Only its box is left.
            const Bounds& box = renderer->mesh->GetBounds();
            // Each bit picks one axis: corner 5 is the highest x, lowest y and highest z.
            for (int corner = 0; corner < 8; ++corner)
                points.push_back(renderer->GetObject().ToWorld({corner & 1 ? box.max.x : box.min.x,
                                                                corner & 2 ? box.max.y : box.min.y,
                                                                corner & 4 ? box.max.z : box.min.z}));
            continue;
        }
        for (const Vertex& vertex : renderer->mesh->Vertices()) {
            if (body && !HangsFrom(body->GetSkeleton(), vertex.joints[0], focus)) continue;
            // Includes the outline's width, so that it is not cut off at the picture's edge.
            points.push_back(
                renderer->GetObject().ToWorld(vertex.position + vertex.normal * (vertex.outline * renderer->outline)));
        }
    }
    return points;
}

void Studio::Frame(const Shot& shot, std::span<const Vec3> points) {
    Expect(!points.empty(), "there is nothing to see");
    // The camera looks along its +z, so standing in front at yaw 0 takes a half turn.
    const Quat rotation = FromEuler({shot.pitch, shot.yaw + 180, 0});
    Bounds seen;
    // Measures in the camera's axes; `eye` stays in them until it is rotated back into the world.
    for (const Vec3& point : points) seen.Include(glm::conjugate(rotation) * point);
    const float distance = glm::length(seen.Size()) * DISTANCE;
    const Vec3 eye = seen.Center() - FORWARD * distance;
    Bounds slopes;
    for (const Vec3& point : points) {
        const Vec3 local = glm::conjugate(rotation) * point - eye;
        // Dividing by depth gives the point's place in the perspective picture: 1 across at depth
        // 4 is 0.25.
        slopes.Include(local / local.z);
    }
    const float aspect = static_cast<float>(shot.size.x) / static_cast<float>(shot.size.y);
    // The wider need wins. At 200 by 100, slopes 0.4 wide and 0.1 high give max(0.2, 0.1) / 2, or
    // 0.107 with the margin at zoom 1.
    const float halfHeight = std::max(slopes.Size().x / aspect, slopes.Size().y) / 2 * MARGIN / shot.zoom;
    _camera->GetObject().SetPosition(rotation * eye);
    _camera->GetObject().SetRotation(rotation * LookRotation(slopes.Center()));
    _camera->fieldOfView = 2 * glm::degrees(std::atan(halfHeight));
    _camera->nearClip = distance / 4;
    _camera->farClip = distance * 3;
    // Turns with the camera, so the light falls alike from every side.
    _camera->sky->sun = rotation * KEY_LIGHT;
}

Bitmap Studio::Photograph(const Shot& shot, std::span<const Vec3> points) {
    Frame(shot, points);
    _camera->background = shot.background;
    // A 256-pixel picture is drawn at 512 and shrunk, which smooths its edges.
    return Capture(shot.size * SUPERSAMPLING).Shrunk(SUPERSAMPLING);
}

Bitmap Studio::Capture(Vec2i size) {
    // Repeated for each picture, since objects may have joined the stage after the last one; the
    // camera sees only this layer.
    _stage->Walk([](Object& object) { object.layer = Layer::Studio; });
    return Renderer::Capture(*_camera, size);
}

}  // namespace vx
