/*
 * Joins a model's shared data to one object's own pose, materials and outline. Callers write
 * offsets into Pose; Solve turns them into matrices when drawing or Locate next needs them, and
 * keeps them until the pose is asked for again.
 */
#include "engine/model/ModelRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace vx {

VX_REGISTER(ModelRenderer);

void ModelRenderer::Describe(Fields& f) {
    MeshRenderer::Describe(f);
    f.Add("model", model);
}

void ModelRenderer::TakeFromModel() {
    if (!model) return;
    mesh = model->mesh;
    // Only values still unset are filled in, so running this repeatedly keeps what was set by
    // hand.
    if (outline == OWN_OUTLINE) outline = model->outline;
    materials.resize(model->materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) materials[i] = model->materials[i];
    }
}

void ModelRenderer::SetModel(Asset<Model> next) {
    model = std::move(next);
    // The old overrides must go first, or TakeFromModel would keep them for the new model.
    mesh = {};
    materials.clear();
    outline = OWN_OUTLINE;
    ResetPose();
    TakeFromModel();
}

void ModelRenderer::SetMaterial(std::string_view slot, Asset<Material> material) {
    if (!model) return;
    // Gives `materials` its full size, so that the slot's index is valid below.
    TakeFromModel();
    const auto found = std::ranges::find(model->slots, slot);
    if (found != model->slots.end()) materials[found - model->slots.begin()] = std::move(material);
}

const Skeleton& ModelRenderer::GetSkeleton() const {
    static const Skeleton none;
    return model ? model->skeleton : none;
}

std::span<JointPose> ModelRenderer::Pose() {
    // Writes through the span go unnoticed, so handing it out already counts as a change.
    _isSolved = false;
    _pose.resize(GetSkeleton().joints.size());
    return _pose;
}

void ModelRenderer::ResetPose() {
    std::ranges::fill(Pose(), JointPose{});
}

const std::vector<Mat4>& ModelRenderer::Solve() {
    if (!_isSolved) GetSkeleton().Solve(Pose(), _skinning);
    // Set after solving, since the call to Pose above clears it.
    _isSolved = true;
    return _skinning;
}

std::optional<Mat4> ModelRenderer::Locate(std::string_view name) {
    if (const Socket* socket = GetSkeleton().FindSocket(name))
        return Solve()[socket->joint] * Trs(socket->position, FromEuler(socket->rotation), Vec3(socket->scale));
    const int joint = FindJoint(name);
    if (joint == Skeleton::NO_JOINT) return {};
    // The skinning matrix moves points of the resting model, so it is applied to the joint's
    // resting pivot.
    return Solve()[joint] * Trs(GetSkeleton().joints[joint].position, NO_ROTATION, Vec3(1));
}

Vec3 ModelRenderer::PositionOf(std::string_view name) {
    // Column 3 is the position; that of the identity is the origin, which ToWorld turns into the
    // object's own place.
    return GetObject().ToWorld(Locate(name).value_or(Mat4(1))[3]);
}

void ModelRenderer::PrepareToDraw() {
    // A model that nothing has posed is drawn as a plain mesh.
    if (!_pose.empty()) joints = Solve();
}

const Mesh* ModelRenderer::MeshFor(const View& view, const Bounds& bounds) const {
    // A mesh set by hand in place of the model's has no coarse twin.
    const bool isModels = model && mesh.Get() == model->mesh.Get();
    if (isModels && model->coarse && view.PixelSizeOf(bounds) < COARSE_BELOW_PIXELS) return model->coarse.Get();
    return mesh.Get();
}

}  // namespace vx
