/*
 * Works out what one view draws before the graphics driver is involved. The constructor picks the
 * sky and view, lets the drawables fill the queue, sorts the meshes into casters, solids and
 * translucent parts, and weaves the translucent parts together with the draw lists into one
 * ordered sequence. List vertices end up in one shared buffer, which runs address by position. The
 * steps depend on each other: sorting needs the sun's view, and merging runs needs the final
 * order.
 */
#include "engine/render/ViewPlan.h"

#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderStage.h"
#include "engine/render/Sky.h"

namespace vx {
namespace {

/// How far towards the sun, beyond what the camera sees, things still cast their shadow.
constexpr float CASTER_REACH = 12;

/// Memory that each plan takes over from the one before.
struct PlanStorage {
    std::deque<DrawList> lists;
    std::vector<DrawList::Packed> vertices;
};

const Sky& SkyOf(const Camera* camera) {
    static const Sky fairDay;
    // The camera's own sky wins, then the world's; the static default outlives the plan that
    // refers to it.
    const Asset<Sky>& sky = camera && camera->sky ? camera->sky : Service<RenderStage>().sky;
    return sky ? *sky : fairDay;
}

View ViewOf(const Camera* camera, Vec2i size) {
    // The identity projection counts as orthographic, with nothing in it to cull a flat overlay by
    // perspective.
    return camera ? camera->GetView(size) : View(Vec3(0), NO_ROTATION, Mat4(1), size);
}

/// Looks down the sun's rays at the sphere around the near part of the camera's view. The sphere keeps its size and
/// moves by whole texels, so that the shadows' edges do not crawl as the camera moves.
View SunView(const Camera& camera, const View& view, const Sky& sky) {
    const float reach = std::min(sky.shadowDistance, camera.farClip);
    const float spread = SquaredLength(camera.HalfExtent(reach, view.Aspect()));
    // The point on the view's axis as far from the camera as from the far corners. With reach 30
    // and spread 300 it lies at 20, and the radius is the root of 300 + 100, also 20. A very wide
    // view stops at reach, where the far corners alone set the radius.
    const float middle = camera.orthographic ? reach / 2 : std::min(reach, (reach + spread / reach) / 2);
    // Neither the camera's position nor its rotation enters here, so the size of a texel holds
    // still while it moves.
    const float radius = std::ceil(std::sqrt(spread + (reach - middle) * (reach - middle)));
    const float texel = 2 * radius / ViewPlan::SHADOW_MAP_SIZE;

    const Quat rotation = LookRotation(-sky.sun);
    // Turned into the sun's axes, because the rounding to texels must follow the map's own rows
    // and columns.
    const Vec3 center = glm::conjugate(rotation) * (view.position + view.rotation * FORWARD * middle);
    return {rotation * (glm::round(center / texel) * texel), rotation,
            glm::ortho(-radius, radius, -radius, radius, -radius - CASTER_REACH, radius),
            Vec2i(ViewPlan::SHADOW_MAP_SIZE)};
}

const Material& MaterialOf(const MeshDraw& draw, std::size_t subMesh) {
    // A mesh may have more sub-meshes than the draw has materials, and a slot may be empty.
    return subMesh < draw.materials.size() && draw.materials[subMesh] ? *draw.materials[subMesh] : Material::Default();
}

}  // namespace

ViewPlan::ViewPlan(const Camera* camera, Vec2i size)
    : sky(SkyOf(camera)),
      queue(camera, ViewOf(camera, size), Service<PlanStorage>().lists),
      _vertices(Service<PlanStorage>().vertices) {
    // The storage is shared, so the last plan's vertices must go; clearing keeps their memory for
    // reuse.
    _vertices.clear();
    // Set before collecting, so the sun's view is in the queue when drawables and the sorting
    // consult it. Cameras with a target go without shadows.
    if (camera && camera->shadows && !camera->target && Quality::Current().castShadows)
        queue.sunView = SunView(*camera, queue.view, sky);
    Collect();
    OrderBlended(SortMeshes());
    // With nothing to cast a shadow, the device skips the shadow map.
    if (casters.empty()) queue.sunView.reset();
}

void ViewPlan::Collect() {
    if (queue.camera && queue.camera->isCovered) return;
    const std::vector<Drawable*>& drawables = Service<RenderStage>().drawables;
    for (Drawable* drawable : drawables) {
        if (queue.camera && !queue.camera->layers.Has(drawable->GetObject().layer)) continue;
        Log::Catch("drawing", [&] { queue.camera ? drawable->Draw(queue) : drawable->DrawOverScreen(queue); });
    }
}

std::vector<ViewPlan::Part> ViewPlan::SortMeshes() {
    std::vector<Part> translucent;
    for (const MeshDraw& draw : queue.Meshes()) {
        if (draw.tint.a <= 0) continue;
        const bool isSeen = queue.view.Sees(draw.bounds);
        // Tested apart from the camera's view, since a mesh out of sight can throw its shadow into
        // it.
        const bool casts = draw.castsShadow && queue.SunSees(draw.bounds);
        for (int i = 0; i < draw.mesh->SubMeshCount(); ++i) {
            const Part part{&draw, &MaterialOf(draw, i), i, queue.view.DepthOf(draw.bounds.Center())};
            const bool isOpaque = part.material->blend == Blend::Opaque;
            // The mesh's tint does not count here: an opaque material tinted to alpha 0.5 is drawn
            // blended but still casts.
            if (casts && isOpaque && part.material->castsShadow && part.material->shading != Shading::Water)
                casters.push_back(part);
            if (isSeen) (isOpaque && draw.tint.a >= 1 ? solids : translucent).push_back(part);
        }
    }
    // Near solids first, so the depth test can reject what they hide.
    std::ranges::stable_sort(solids, {}, &Part::depth);
    return translucent;
}

void ViewPlan::OrderBlended(const std::vector<Part>& parts) {
    struct Item {
        std::tuple<DrawQueue::Placement, int, float> key;
        const Part* part;
        const DrawQueue::ListDraw* list;
    };
    std::vector<Item> items;
    for (const Part& part : parts) {
        const int order = part.material->shading == Shading::Water ? DrawQueue::WATER_ORDER : 0;
        // The depth is negated to draw far things first, but placement and then order outrank it.
        items.push_back({{DrawQueue::Placement::InWorld, order, -part.depth}, &part, nullptr});
    }
    for (const DrawQueue::ListDraw& list : queue.Lists())
        items.push_back({{list.placement, list.order, -list.depth}, nullptr, &list});
    // On equal keys, meshes stay ahead of lists, as they were added first.
    std::ranges::stable_sort(items, {}, &Item::key);
    for (const Item& item : items) item.part ? void(blended.emplace_back(*item.part)) : Append(*item.list);
}

void ViewPlan::Append(const DrawQueue::ListDraw& draw) {
    const Mat4& transform = draw.list->transform;
    for (const DrawList::Batch& batch : draw.list->Batches()) {
        const int first = static_cast<int>(_vertices.size());
        const int count = static_cast<int>(batch.vertices.size());
        _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
        // Moving the vertices here lets lists with different transforms share one run.
        if (transform != Mat4(1)) {
            for (DrawList::Packed& vertex : std::span(_vertices).subspan(first))
                vertex.position = TransformPoint(transform, vertex.position);
        }
        Run* last = blended.empty() ? nullptr : std::get_if<Run>(&blended.back());
        // Vertices are appended in drawing order, so the last run ends where this batch starts.
        // Batches of 6 and 12 become one run of 18, unless a mesh, another texture or another
        // placement comes between.
        if (last && last->texture == batch.texture && last->placement == draw.placement) {
            last->count += count;
        } else {
            blended.emplace_back(Run{batch.texture, draw.placement, first, count});
        }
    }
}

}  // namespace vx
