#include "map/drawers/MeshBatches.h"

#include "core/services/VazuzeUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "map/drawers/MeshContainers.h"
#include "map/format/MapConstants.h"

namespace vx {

void MeshBatches::Add(const MeshPart& part, const Mat4& placement, int chunk) {
    const std::string key = VazuzeUtils::GetUniqueIDForSharedMats(part.materials, chunk);
    Counter& counter = _counters[key];
    counter.verts += part.mesh->VertexCount();
    counter.tris += part.mesh->TriangleCount();
    if (counter.verts >= MapConstants::MAX_VERT_CHUNK || counter.tris >= MapConstants::MAX_TRIS_CHUNK) {
        counter = {.index = counter.index + 1};
    }
    if (!counter.batch) {
        counter.batch = _batches.size();
        _batches.push_back({key + std::to_string(counter.index), part.materials});
    }
    _batches[*counter.batch].meshes.push_back({part.mesh, placement * part.localToWorld});
}

Mesh MeshBatches::Combine(const Batch& batch) {
    std::vector<Mesh> subMeshes;
    for (int subMesh = 0; subMesh < batch.meshes.front().mesh->SubMeshCount(); ++subMesh) {
        std::vector<Mesh::Piece> pieces;
        for (const Placed& placed : batch.meshes) {
            if (subMesh < placed.mesh->SubMeshCount()) pieces.push_back({placed.mesh.get(), subMesh, placed.matrix});
        }
        subMeshes.push_back(Mesh::Combine(pieces));
    }
    if (subMeshes.size() == 1) return std::move(subMeshes.front());
    std::vector<Mesh::Piece> wholes;
    for (const Mesh& subMesh : subMeshes) wholes.push_back({&subMesh});
    return Mesh::Combine(wholes, Mesh::Combining::SubMeshPerPiece);
}

void MeshBatches::CombineInto(MeshContainers& containers) const {
    for (const Batch& batch : _batches) {
        Mesh mesh = Combine(batch);
        mesh.assetId = fmt::format("Mesh Combined {} {} {}", batch.key, mesh.VertexCount(), mesh.TriangleCount());
        containers.Show(std::move(mesh), batch.materials);
    }
}

}  // namespace vx
