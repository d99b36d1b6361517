/*
 * Takes sculpted parts to a finished mesh in three passes. RemoveHidden and Shade change the
 * surfaces of the parts in place, dropping buried triangles and darkening corner colours; Weld
 * then reads the parts and writes shared vertices with skinning, grouped by slot. Weld copies the
 * corner colours, so shading has to come before it.
 */
#include "bake/models/Finish.h"

#include "bake/models/Ramp.h"
#include "base/Error.h"

namespace vx::bake {
namespace {

/// The gap between coats of paint, which the depth buffer must tell apart.
constexpr float COAT_THICKNESS = 0.0005f;
constexpr float CROWDING = 0.2f;
constexpr float UNDERSIDE = 0.07f;

// A point must lie more than 0.001 behind the plane of every face, so one on the surface does not
// count as inside. This test holds for convex surfaces with outward normals.
bool IsInside(const Vec3& point, const Surface& convex) {
    return std::ranges::all_of(convex, [&](const Triangle& face) {
        return glm::dot(point - face[0].position, glm::normalize(AreaNormal(face))) < -1e-3f;
    });
}

// A cover must be convex for IsInside to work, and must share its single joint and its sway with
// the part, or movement could bring the hidden triangles into view. A part's own base does not
// hide it.
bool Hides(const Part& cover, const Part& part) {
    return &cover != &part && &cover != part.base && cover.solid.isConvex && !cover.IsPaint() &&
           cover.style.slot.empty() && cover.style.joints.size() == 1 && cover.style.joints == part.style.joints &&
           cover.style.sway == part.style.sway && Overlap(cover.bounds, part.bounds);
}

/// How much of the sky over a corner a part hides, taking it for a ball that fills its box.
float Occlusion(const Corner& corner, const Part& other) {
    // The least half-size keeps a flat box from causing a division by zero.
    const Vec3 half = glm::max(other.bounds.Size() / 2.0f, Vec3(1e-3f));
    const Vec3 towards = other.bounds.Center() - corner.position;
    // Distance is counted in half-sizes of the box and is at least 1, so a corner within the ball
    // does not get an exploding value. A part straight along the normal at distance 2 hides 1 / 4
    // of the sky; one at right angles to the normal hides 0.3 / 4.
    const float distance = std::max(glm::length(towards / half), 1.0f);
    return Clamp01(glm::dot(corner.normal, Normalized(towards)) * 0.8f + 0.3f) / (distance * distance);
}

// Projects along the axis that the normal leans to most, with ties going to y. The sign factors
// turn u around on opposite sides, so a texture is not mirrored on one of them.
Vec2 BoxProjection(const Vec3& position, const Vec3& normal) {
    const Vec3 lean = glm::abs(normal);
    if (lean.y >= lean.x && lean.y >= lean.z) return Vec2(position.x, -position.z) + 0.5f;
    return {0.5f + (lean.x > lean.z ? position.z * glm::sign(normal.x) : -position.x * glm::sign(normal.z)),
            -position.y};
}

/// Each joint of a chain rules the middle of its stretch and hands over to the next across that one's pivot.
void Skin(Vertex& vertex, const std::vector<int>& chain, float along) {
    // Needs at least one joint in the chain. With two joints, an along of 0.25 gives the first
    // full weight, 0.5 gives each half, and 0.75 gives the second all. The weight is that of the
    // first joint; at the end of the chain both entries name the last one.
    const int last = static_cast<int>(chain.size()) - 1;
    const float place = std::clamp(along * static_cast<float>(last + 1) - 0.5f, 0.0f, static_cast<float>(last));
    const int first = FloorToInt(place);
    vertex.joints = {static_cast<std::uint16_t>(chain[first]),
                     static_cast<std::uint16_t>(chain[std::min(first + 1, last)])};
    vertex.weight = 1 - (place - static_cast<float>(first));
}

}  // namespace

void RemoveHidden(std::deque<Part>& parts) {
    // The trimmed surfaces are kept apart until all parts are done. IsInside needs every face of a
    // cover, and a cover that had already lost some would seem to reach further than it does.
    std::vector<Surface> visible;
    for (const Part& part : parts) {
        Surface& surface = visible.emplace_back(part.solid.surface);
        for (const Part& cover : parts) {
            if (!Hides(cover, part)) continue;
            std::erase_if(surface, [&](const Triangle& triangle) {
                // One cover must hold all three corners; being convex, it then holds the whole
                // triangle. The cheaper box test goes first.
                return std::ranges::all_of(triangle,
                                           [&](const Corner& c) {
                                               return Overlap(cover.bounds, {c.position, c.position});
                                           }) &&
                       std::ranges::all_of(triangle,
                                           [&](const Corner& c) { return IsInside(c.position, cover.solid.surface); });
            });
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].solid.surface = std::move(visible[i]);
}

void Shade(std::deque<Part>& parts, float strength) {
    for (Part& part : parts) {
        // A part with a base is measured as its base, so the base does not darken it and both get
        // the same neighbours.
        const Part& self = part.base ? *part.base : part;
        // A small shape would only blot the few corners of a large one.
        std::vector<const Part*> neighbours;
        for (const Part& other : parts) {
            const bool isLarge = glm::length(other.bounds.Size()) > glm::length(self.bounds.Size()) / 2;
            if (&other != &self && !other.IsPaint() && other.style.glow == 0 && isLarge) neighbours.push_back(&other);
        }
        ForEachCorner(part.solid.surface, [&](Corner& corner) {
            float open = 1;
            for (const Part* other : neighbours) open *= 1 - Occlusion(corner, *other);
            // Two neighbours that each hide a quarter leave 0.75 * 0.75 = 0.5625 open, which
            // darkens by 0.2 * 0.4375 = 0.0875. The second term is 0.07 for a corner facing
            // straight down and fades out at a normal.y of 0.3.
            const float dark = CROWDING * (1 - open) + UNDERSIDE * Clamp01(0.3f - corner.normal.y);
            corner.color = Darken(corner.color, dark * strength * (1 - Clamp01(part.style.glow)));
        });
    }
}

Mesh Weld(const std::deque<Part>& parts, const Skeleton& skeleton, const std::vector<std::string>& slots,
          bool withUvs) {
    float height = 1e-3f;
    for (const Part& part : parts) height = std::max(height, part.bounds.max.y);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    for (const std::string& slot : slots) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        for (const Part& part : parts) {
            if (part.style.slot != slot) continue;
            std::vector<int> chain;
            for (const std::string& joint : part.style.joints) chain.push_back(skeleton.FindJoint(joint));
            const float lift = part.IsPaint() ? COAT_THICKNESS * static_cast<float>(part.coat + 1) : 0;
            // The map is new for each part, so vertices are not shared between parts. Outline,
            // sway, glow and joints are the same throughout a part and can stay out of the key.
            std::map<std::array<std::array<int, 3>, 4>, std::uint32_t> known;
            for (const Triangle& triangle : part.solid.surface) {
                for (const Corner& corner : triangle) {
                    Vertex vertex{.position = corner.position + Normalized(corner.normal) * lift,
                                  .normal = Normalized(corner.normal),
                                  .uv = withUvs ? BoxProjection(corner.position, AreaNormal(triangle)) : Vec2(0),
                                  .color = Rgba8::From(corner.color),
                                  .outline = part.style.outline,
                                  .sway = part.style.sway * std::pow(Clamp01(corner.position.y / height), 1.5f),
                                  .glow = part.style.glow};
                    Skin(vertex, chain, corner.along);
                    const auto [entry, isNew] = known.try_emplace({PlaceKey(vertex.position),
                                                                   PlaceKey(vertex.normal * 1e-3f),
                                                                   PlaceKey(Vec3(vertex.uv, 0)),
                                                                   {vertex.color.r, vertex.color.g, vertex.color.b}},
                                                                  vertices.size());
                    if (isNew) vertices.push_back(vertex);
                    indices.push_back(entry->second);
                }
            }
        }
        // Added even if no part uses the slot, so that sub-meshes and slots keep the same index.
        subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    }
    return Mesh(std::move(vertices), std::move(indices), std::move(subMeshes));
}

}  // namespace vx::bake
