#include "engine/render/DiscShadow.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawQueue.h"

namespace vx {
namespace {

constexpr int SIDES = 16;
/// The share of the radius that is evenly dark.
constexpr float CORE = 0.7f;
/// Keeps it clear of the ground.
constexpr float LIFT = 0.02f;

}  // namespace

VX_REGISTER(DiscShadow);

void DiscShadow::Describe(Fields& f) {
    f.Add("radius", radius);
    f.Add("color", color);
}

void DiscShadow::Draw(DrawQueue& queue) {
    const Vec3 center = Position() + UP * LIFT;
    const float reach = radius * std::abs(GetObject().Scale().x);
    if (queue.sunView || !queue.view.Sees(Bounds{center, center}.Grown(reach))) return;

    // Even vertices ring the core and odd ones the clear edge.
    std::array<DrawVertex, 2 * std::size_t{SIDES}> vertices;
    std::array<std::uint16_t, 9 * std::size_t{SIDES}> indices{};
    for (int side = 0; side < SIDES; ++side) {
        const float angle = 2 * PI * static_cast<float>(side) / SIDES;
        const Vec3 outwards = Vec3(std::cos(angle), 0, std::sin(angle)) * reach;
        const int here = 2 * side, next = 2 * ((side + 1) % SIDES);
        vertices[here] = {.position = center + outwards * CORE, .color = color};
        vertices[here + 1] = {.position = center + outwards, .color = CLEAR};
        std::ranges::copy(std::array{0, here, next, here, here + 1, next + 1, here, next + 1, next},
                          &indices[static_cast<std::size_t>(side) * 9]);
    }
    queue.InWorld(center, DrawQueue::GROUND_ORDER).AddTriangles({}, vertices, indices);
}

}  // namespace vx
