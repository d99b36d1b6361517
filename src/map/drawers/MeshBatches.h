#pragma once

#include <map>
#include <string>
#include <vector>

#include "map/format/MapConstants.h"
#include "map/format/MapPieces.h"

namespace vx {

class MeshContainers;

/// Gathers meshes that share their materials and chunk into batches of bounded size, each of which becomes one mesh.
class MeshBatches {
public:
    /// A map's batches stay small enough to be culled by the chunk; something seen whole may take larger ones.
    explicit MeshBatches(int maxVerts = MapConstants::MAX_VERT_CHUNK, int maxTris = MapConstants::MAX_TRIS_CHUNK)
        : _maxVerts(maxVerts), _maxTris(maxTris) {}

    /// The part that fills a batch opens the next one and counts towards neither. Gives the batch that it joined.
    std::size_t Add(const MeshPart& part, const Mat4& placement, int chunk);
    /// One container for each batch, in the order they were opened.
    void CombineInto(MeshContainers& containers) const;

private:
    struct Placed {
        std::shared_ptr<const Mesh> mesh;
        Mat4 matrix;
    };

    struct Batch {
        /// Its name.
        std::string key;
        std::vector<Asset<Material>> materials;
        std::vector<Placed> meshes;
        /// Of the whole meshes gathered, for the name.
        int verts = 0;
        int tris = 0;
    };

    /// How full the open batch of one set of materials is.
    struct Counter {
        int index = 0;
        int verts = 0;
        int tris = 0;
        std::optional<std::size_t> batch;
    };

    static Mesh Combine(const Batch& batch);

    /// The materials, by identity, and the chunk.
    using MaterialSet = std::pair<std::vector<const Material*>, int>;

    int _maxVerts;
    int _maxTris;
    std::map<MaterialSet, Counter> _counters;
    std::vector<Batch> _batches;
};

}  // namespace vx
