/*
 * Works on loose triangles: it builds them from faces, cuts, moves and shades them, and finds
 * where a line leaves them. Cutting goes through Clip, which keeps one side of a face, and
 * AddFace, which makes triangles of the rest. Since triangles share no corners, SmoothNormals
 * finds neighbours by comparing quantized positions. Normals are not updated when positions move,
 * so shading has to follow the last change of form.
 */
#include "bake/models/Surface.h"

#include <map>

namespace vx::bake {
namespace {

constexpr float SAME_PLACE = 2e-5f;
constexpr float NO_AREA = 1e-10f;
// A corner this close to a cut counts as lying on it, which avoids slivers.
constexpr float ON_THE_LINE = 1e-4f;

Corner Mix(const Corner& a, const Corner& b, float t) {
    // The values stand in the order of Corner's fields, and a new field has to be added here too.
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t), Lerp(a.color, b.color, t),
            Lerp(a.along, b.along, t),       Lerp(a.around, b.around, t), Lerp(a.out, b.out, t),
            Lerp(a.ramp, b.ramp, t)};
}

float AngleAt(const Triangle& triangle, int corner) {
    const auto edge = [&](int step) {
        return glm::normalize(triangle[(corner + step) % 3].position - triangle[corner].position);
    };
    // Rounding can push the dot product just past 1, where acos has no result.
    return std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.0f, 1.0f));
}

}  // namespace

Bounds BoundsOf(const Surface& surface) {
    Bounds bounds;
    ForEachCorner(surface, [&](const Corner& corner) { bounds.Include(corner.position); });
    return bounds;
}

Vec3 AreaNormal(const Triangle& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

std::array<int, 3> PlaceKey(const Vec3& position) {
    // The offset keeps round numbers, which authors like, away from the borders between keys.
    const Vec3 cell = position / SAME_PLACE + 0.137f;
    return {RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
}

void AddFace(Surface& surface, const Face& face) {
    // A fan around the first corner, so n corners give up to n - 2 triangles. Fewer than three
    // give none, which lets Split pass on whatever Clip leaves.
    for (std::size_t i = 2; i < face.size(); ++i) {
        const Triangle triangle{face[0], face[i - 1], face[i]};
        if (glm::length(AreaNormal(triangle)) > NO_AREA) surface.push_back(triangle);
    }
}

Face Clip(const Face& face, const Measure& measure) {
    Face kept;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Corner& next = face[(i + 1) % face.size()];
        const float here = measure(face[i]);
        const float there = measure(next);
        if (here >= 0) kept.push_back(face[i]);
        // Adds the crossing point: with 3 here and -1 there it lies at 3 / 4 of the way. A corner
        // exactly at 0 is kept and needs no crossing.
        if (here * there < 0) kept.push_back(Mix(face[i], next, here / (here - there)));
    }
    return kept;
}

void Split(Surface& surface, const Measure& measure, float value) {
    Surface cut;
    for (const Triangle& triangle : surface) {
        const auto [low, high] = std::minmax({measure(triangle[0]), measure(triangle[1]), measure(triangle[2])});
        if (low > value - ON_THE_LINE || high < value + ON_THE_LINE) {
            cut.push_back(triangle);
            continue;
        }
        // Clips the triangle once for each side, so both parts stay in the surface.
        for (const float side : {1.0f, -1.0f}) {
            AddFace(cut, Clip({triangle.begin(), triangle.end()},
                              [&](const Corner& corner) { return side * (measure(corner) - value); }));
        }
    }
    surface = std::move(cut);
}

void Transform(Surface& surface, const Mat4& matrix) {
    ForEachCorner(surface, [&](Corner& corner) { corner.position = TransformPoint(matrix, corner.position); });
    // A mirroring matrix has a negative determinant and reverses the winding; swapping two corners
    // restores it.
    if (glm::determinant(matrix) > 0) return;
    for (Triangle& triangle : surface) std::swap(triangle[1], triangle[2]);
}

void SmoothNormals(Surface& surface, float creaseDegrees) {
    struct Share {
        Corner* corner;
        Vec3 facing;
        float weight;
    };
    // The shares point into the surface, so it must not grow or shrink while they are in use.
    std::map<std::array<int, 3>, std::vector<Share>> places;
    for (Triangle& triangle : surface) {
        const Vec3 normal = AreaNormal(triangle);
        const float area = glm::length(normal);
        for (int i = 0; i < 3 && area > 0; ++i)
            places[PlaceKey(triangle[i].position)].push_back(
                {&triangle[i], normal / area, area * AngleAt(triangle, i)});
    }
    const float least = std::cos(glm::radians(creaseDegrees));
    for (const auto& [key, shares] : places) {
        for (const Share& share : shares) {
            Vec3 sum{0};
            // Compares faces pair by pair. With a crease of 50 and faces at 0, 40 and 80 degrees,
            // the middle one blends with both others, but the outer two not with each other.
            for (const Share& other : shares) {
                if (glm::dot(share.facing, other.facing) >= least) sum += other.facing * other.weight;
            }
            // Opposite faces can cancel out, and the corner then takes its own face's normal.
            share.corner->normal = glm::length(sum) > 0 ? glm::normalize(sum) : share.facing;
        }
    }
}

std::optional<Corner> LastExit(const Surface& surface, const Ray& ray) {
    std::optional<Corner> exit;
    for (const Triangle& triangle : surface) {
        const Vec3 normal = AreaNormal(triangle);
        const float facing = glm::dot(normal, ray.direction);
        // Skips triangles that the line enters through or runs along.
        if (facing <= NO_AREA) continue;
        Corner hit{.color = triangle[0].color};
        bool isInside = true;
        for (int i = 0; i < 3; ++i) {
            const Vec3 across =
                glm::cross(triangle[(i + 1) % 3].position - ray.origin, triangle[(i + 2) % 3].position - ray.origin);
            // The three weights add up to 1 and place the hit within the triangle. The slight
            // slack below keeps a line through a shared edge from slipping between two triangles.
            // Hits behind the ray's origin count too.
            const float weight = glm::dot(across, ray.direction) / facing;
            isInside &= weight > -1e-3f;
            hit.position += triangle[i].position * weight;
            hit.normal += triangle[i].normal * weight;
            hit.along += triangle[i].along * weight;
        }
        if (isInside && (!exit || glm::dot(hit.position - exit->position, ray.direction) > 0)) exit = hit;
    }
    return exit;
}

}  // namespace vx::bake
