/*
 * Fills a site's layout with decor. PlantDecor first adds the pieces placed by hand, with their
 * colliders, and then lets every drawn cell grow its own by chance. That order matters: grown
 * pieces ask IsUnderDecor for room, and it knows only the decor colliders added so far. Grown
 * pieces get no collider themselves.
 */
#include <numeric>

#include "bake/maps/Site.h"
#include "engine/fields/Codec.h"
#include "engine/math/Random.h"

namespace vx::bake {
namespace {

constexpr float SOLID_HEIGHT = 4;
constexpr float GROWN_JITTER = 0.14f;
constexpr float SCATTER_JITTER = 0.36f;
constexpr float SIZE_VARIATION = 0.16f;

void AddCollider(Site& site, const MapLayoutDecorGODataConfig& decor) {
    const auto kind = site.set.decor.find(decor.key);
    // Without a solid measure a piece has no collider, so it neither blocks the way nor keeps
    // grown decor off.
    if (kind == site.set.decor.end() || kind->second.solid.IsNull()) return;
    // A mirrored piece has a negative scale, but its collider still needs a positive size.
    const Vec2 measure = FromJson<Vec2>(kind->second.solid) * glm::abs(Vec2(decor.localScale.x, decor.localScale.z));
    MapColliderDataConfig collider{.center = decor.localPosition + UP, .isFromDecor = true};
    // A single number is the radius of a round piece, anything else the width and depth of a box.
    // A radius of 0.5 makes the capsule 5 high: SOLID_HEIGHT and a radius at each end.
    if (kind->second.solid.IsNumber()) {
        collider.mapColliderType = MapColliderType::Capsule;
        collider.radius = measure.x;
        collider.height = SOLID_HEIGHT + 2 * measure.x;
        collider.capsuleDirection = 1;
    } else {
        collider.localEulerAngles = decor.localEulerAngles;
        collider.size = {measure.x, SOLID_HEIGHT, measure.y};
    }
    site.layout.mapColliderDatas.push_back(collider);
}

void Add(Site& site, const std::string& key, Vec2 at, float lift, float yaw, const Vec3& scale) {
    // Short numbers keep the layout small and quick to read.
    const auto rounded = [](const Vec3& v) { return glm::round(v * 100.0f) / 100.0f; };
    site.pieces.NeedDecor(key, site.set);
    const Vec3 position(at.x, site.grid[CellOf(at)].surface + lift, at.y);
    site.layout.mapDecorGODatas.push_back(
        {site.set.type, key, site.grid.ChunkOf(at), rounded(position), {0, std::round(yaw), 0}, rounded(scale)});
}

// All random numbers are drawn before the test for room, so a piece that is left out does not
// change those that follow in its cell.
void AddNaturally(Site& site, const std::string& key, Vec2 at, float jitter, Random& random) {
    const Vec2 point = at + random.InsideCircle() * jitter;
    const float yaw = random.Range(0.0f, 360.0f);
    const float size = 1 + random.Range(-SIZE_VARIATION, SIZE_VARIATION);
    if (!site.IsUnderDecor(point, 0)) Add(site, key, point, 0, yaw, Vec3(size));
}

/// The key "" stands for nothing.
std::string Choose(const DecorWeights& weights, Random& random) {
    // A point on the summed weights, walked down entry by entry. With weights 1 and 3 a draw of
    // 0.5 gives 2: the first leaves 1, the second takes it below 0 and is chosen. No weights at
    // all give "".
    float left = random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0f,
                                                  [](float sum, const auto& entry) { return sum + entry.second; });
    for (const auto& [key, weight] : weights) {
        left -= weight;
        if (left < 0) return key;
    }
    return {};
}

void Grow(Site& site, Vec2i at) {
    // Seeded by the cell, so that a change to one corner of a map leaves the rest as it was.
    Random random(static_cast<std::uint64_t>(at.x * 7919 + at.y * 104729));
    const LegendEntry& entry = *site.grid[at].entry;
    if (const std::string key = Choose(entry.decor, random); !key.empty()) {
        // An entry with a yaw stands exactly at the cell's centre in its plain size; others are
        // shifted, turned and resized.
        entry.yaw ? Add(site, key, at, 0, *entry.yaw, Vec3(1)) : AddNaturally(site, key, at, GROWN_JITTER, random);
        // A solid cell that got its piece takes no scatter from the ground, unless its entry lists
        // its own.
        if (!entry.scatter && entry.solid) return;
    }
    if (entry.ramp) return;
    for (const auto& [key, density] : entry.scatter ? *entry.scatter : site.grid[at].ground->scatter) {
        // The fraction becomes a chance: a density of 1.3 gives one piece, and a second in about 3
        // of 10 cells.
        for (int count = FloorToInt(density + random.Value()); count > 0; --count)
            AddNaturally(site, key, at, SCATTER_JITTER, random);
    }
}

}  // namespace

bool Site::IsUnderDecor(Vec2 point, float margin) const {
    // Heights are ignored, only the outline on the ground counts. A negative margin would shrink
    // it, a positive one leaves room for a body.
    return std::ranges::any_of(layout.mapColliderDatas, [&](const MapColliderDataConfig& collider) {
        Vec3 offset(point.x - collider.center.x, 0, point.y - collider.center.z);
        if (!collider.isFromDecor) return false;
        if (collider.mapColliderType != MapColliderType::Box) return glm::length(offset) < collider.radius + margin;
        // Turning the offset back by the box's yaw allows a plain comparison with half its width
        // and depth.
        if (collider.localEulerAngles.y != 0) offset = AngleAxis(-collider.localEulerAngles.y, UP) * offset;
        return std::abs(offset.x) < collider.size.x / 2 + margin && std::abs(offset.z) < collider.size.z / 2 + margin;
    });
}

void PlantDecor(Site& site) {
    for (const PlacedDecor& decor : site.place.decor) {
        for (int i = 0; i < decor.count; ++i) {
            // Copies are spread evenly with both ends included: three stand at the start, the
            // middle and the end. Taking the first apart also avoids dividing by zero when count
            // is 1.
            const Vec2 at =
                i == 0 ? decor.at
                       : glm::mix(decor.at, decor.to, static_cast<float>(i) / static_cast<float>(decor.count - 1));
            Add(site, decor.key, at, decor.y, decor.yaw, decor.scale);
            // Reads the piece that Add has just appended, with its rounded position and scale, so
            // nothing may be added in between.
            AddCollider(site, site.layout.mapDecorGODatas.back());
        }
    }
    // The drawn area reaches past the bounds of a world, where the grid repeats its edge cells, so
    // the margin grows decor too.
    for (const Vec2i& cell : site.grid.Drawn().Cells()) Grow(site, cell);
}

}  // namespace vx::bake
