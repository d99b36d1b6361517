/*
 * Builds one mesh out of many stretched copies of a tile. Add appends a transformed copy to the
 * shared buffers, and Finish moves them out, so it comes last.
 */
#include "map/drawers/GreedyMesh.h"

namespace vx {
namespace {

constexpr float UPRIGHT_COSINE = 1e-3f;

}  // namespace

void GreedyMesh::Add(const MeshPart& tile, const Vec3& center, const Vec3& eulerAngles, const Vec3& size) {
    const float cosYaw = std::cos(glm::radians(eulerAngles.y));
    const float sinYaw = std::sin(glm::radians(eulerAngles.y));
    // Expresses the tilt along the unturned x and z axes, so the copy can be stretched along them
    // after its yaw.
    const Vec3 tilt(eulerAngles.x * cosYaw + eulerAngles.z * sinYaw, 0,
                    eulerAngles.z * cosYaw - eulerAngles.x * sinYaw);
    // With a tilt of 60 degrees about x the cosine is 0.5, so a length of 2 along z becomes 4 and
    // still covers 2 from above.
    const Vec3 foreshortening(std::cos(glm::radians(tilt.z)), 1, std::cos(glm::radians(tilt.x)));
    if (std::min(std::abs(foreshortening.x), std::abs(foreshortening.z)) < UPRIGHT_COSINE) {
        return Log::Error("the greedy tile at ({}, {}, {}) stands upright", center.x, center.y, center.z);
    }

    const Mat4 matrix = Trs(center, NO_ROTATION, Vec3(1)) * tile.localToWorld *
                        Trs(Vec3(0), FromEuler(tilt), size / foreshortening) *
                        Trs(Vec3(0), AngleAxis(eulerAngles.y, UP), Vec3(1));
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    // At a yaw of 90 degrees a size of 4 by 2 gives repeats of 2 by 4, because the texture turns
    // with the tile.
    const Vec2 repeats = glm::abs(Vec2(size.x * cosYaw + size.z * sinYaw, size.x * sinYaw + size.z * cosYaw));

    // Must run before the vertices are appended, as the offset is the count of those already
    // there.
    for (const std::uint32_t index : tile.mesh->Indices())
        _indices.push_back(index + static_cast<std::uint32_t>(_vertices.size()));
    for (Vertex vertex : tile.mesh->Vertices()) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertex.uv *= repeats;
        _vertices.push_back(vertex);
    }
}

}  // namespace vx
