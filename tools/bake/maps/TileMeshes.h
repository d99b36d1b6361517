#pragma once

#include <array>

#include "bake/maps/MapSource.h"
#include "engine/render/Mesh.h"

/// The meshes of ground tiles. Their first sub-mesh is the top, in the ground's material; a second one holds the sides.
namespace vx::bake {

/// An edge tile lies on the point where four cells meet, with a corner on the middle of each.
struct EdgeShape {
    enum class Corner : char {
        Own = 'o',
        /// A higher cell that this ground runs in under.
        Covered = 'c',
        Outside = 'x',
    };

    /// South-west, south-east, north-east, north-west.
    std::array<Corner, 4> corners{};
    /// How far the side reaches down.
    float drop = 0;
    bool standsInWater = false;
};

/// One flat cell.
Mesh PlainTile(const GroundKind& ground);
/// A patch of ground with a rounded rim and the cliff below it.
Mesh EdgeTile(const GroundKind& ground, const EdgeShape& shape);
/// Steps that rise by one level towards +z.
Mesh StepsTile(const GroundKind& ground);

}  // namespace vx::bake
