/*
 * Puts a mesh into the draw queue when it, or the shadow it casts, may show in the picture. Draw
 * tests a widened box first, then lets a subclass fill the joints in PrepareToDraw and choose the
 * mesh in MeshFor. The queued entry refers to this component's own materials and joints, so
 * neither may change before the frame is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vx {
namespace {

/// Room for the outline and the wind.
constexpr float BOUNDS_MARGIN = 0.15f;

}  // namespace

VX_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Fields& f) {
    f.Add("mesh", mesh);
    f.Add("materials", materials);
    f.Add("tint", tint);
    f.Add("outline", outline);
    f.Add("castShadows", castShadows);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->GetBounds().Transformed(GetObject().WorldMatrix()) : Bounds{};
}

const Mesh* MeshRenderer::MeshFor(const View&, const Bounds&) const {
    return mesh.Get();
}

void MeshRenderer::Draw(DrawQueue& queue) {
    const Bounds rest = WorldBounds();
    // Joints may carry a body about half its own size away from its rest pose.
    const Bounds bounds = rest.Grown(joints.empty() ? BOUNDS_MARGIN : glm::length(rest.Size()) / 2);
    // A body out of sight is still queued when its shadow may fall into view.
    if (!queue.view.Sees(bounds) && !(castShadows && queue.SunSees(bounds))) return;
    PrepareToDraw();
    Expect(joints.size() <= MAX_JOINTS, "a body has at most {} joints", MAX_JOINTS);
    queue.Add({.mesh = MeshFor(queue.view, rest),
               .materials = materials,
               .matrix = GetObject().WorldMatrix(),
               .bounds = bounds,
               .joints = joints,
               .tint = tint,
               .outline = outline,
               .castsShadow = castShadows});
}

}  // namespace vx
