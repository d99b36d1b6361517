#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "map/format/MapPieces.h"

namespace vx {

/// Gathers copies of a one-cell tile, each stretched over a rectangle with its texture repeating once a cell.
class GreedyMesh {
public:
    /// A tilted copy is lengthened so that it still covers `size` when seen from above. An upright one never could:
    /// it is logged and left out.
    void Add(const MeshPart& tile, const Vec3& center, const Vec3& eulerAngles, const Vec3& size);
    Mesh Finish() { return Mesh(std::move(_vertices), std::move(_indices)); }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace vx
