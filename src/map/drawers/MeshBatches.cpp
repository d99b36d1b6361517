/*
 * Sorts mesh parts into batches by materials and chunk, then merges each batch into one mesh that
 * keeps its submeshes apart. A counter for each set of materials holds the index of its open
 * batch, so closing a batch only means resetting the counter; the batch itself stays in the list
 * until it is combined.
 */
#include "map/drawers/MeshBatches.h"

#include "core/services/VazuzeUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "map/drawers/MeshContainers.h"

namespace vx {

std::size_t MeshBatches::Add(const MeshPart& part, const Mat4& placement, int chunk) {
    // The list is compared in order, so the same materials in another order make another set.
    MaterialSet materials{{}, chunk};
    for (const Asset<Material>& material : part.materials) materials.first.push_back(material.Get());
    Counter& counter = _counters[materials];
    counter.verts += part.mesh->VertexCount();
    counter.tris += part.mesh->TriangleCount();
    // With a limit of 4000, a batch counted at 3900 vertices closes when a part of 200 arrives.
    // That part goes into the next batch, whose counter starts at 0, though the batch's own total
    // says 200.
    if (counter.verts >= _maxVerts || counter.tris >= _maxTris) {
        // The reset also empties the batch index, which makes the check below open a new batch.
        counter = {.index = counter.index + 1};
    }
    if (!counter.batch) {
        counter.batch = _batches.size();
        const std::string name = VazuzeUtils::GetUniqueIDForSharedMats(part.materials, chunk);
        _batches.push_back({name + std::to_string(counter.index), part.materials});
    }
    Batch& batch = _batches[*counter.batch];
    batch.meshes.push_back({part.mesh, placement * part.localToWorld});
    batch.verts += part.mesh->VertexCount();
    batch.tris += part.mesh->TriangleCount();
    return *counter.batch;
}

Mesh MeshBatches::Combine(const Batch& batch) {
    std::vector<Mesh> subMeshes;
    for (int subMesh = 0; subMesh < batch.meshes.front().mesh->SubMeshCount(); ++subMesh) {
        std::vector<Mesh::Piece> pieces;
        for (const Placed& placed : batch.meshes) {
            // A mesh with fewer submeshes than the first one adds nothing to the later ones.
            if (subMesh < placed.mesh->SubMeshCount()) pieces.push_back({placed.mesh.get(), subMesh, placed.matrix});
        }
        subMeshes.push_back(Mesh::Combine(pieces));
    }
    if (subMeshes.size() == 1) return std::move(subMeshes.front());
    // The first pass has already applied the placements, so these pieces carry no matrix.
    std::vector<Mesh::Piece> wholes;
    for (const Mesh& subMesh : subMeshes) wholes.push_back({&subMesh});
    return Mesh::Combine(wholes, Mesh::Combining::SubMeshPerPiece);
}

void MeshBatches::CombineInto(MeshContainers& containers) const {
    for (const Batch& batch : _batches) {
        Mesh mesh = Combine(batch);
        mesh.assetId = fmt::format("Mesh Combined {} {} {}", batch.key, batch.verts, batch.tris);
        containers.Show(std::move(mesh), batch.materials);
    }
}

}  // namespace vx
