#pragma once

#include <span>
#include <vector>

#include "map/drawers/MeshContainers.h"

namespace vx {

class MonopolyBlock;
class RewardBlock;

/// The tiles of the ring, drawn as one mesh for each set of materials while they stand still, as a map draws its
/// pieces. A tile that bounces hands its whole set back to the tiles' own renderers until every tile of it is still.
class BoardTiles {
public:
    /// The combined meshes hang under the board.
    explicit BoardTiles(const Component& board) : _combined(board, "Tiles {0}", MeshContainers::Space::World) {}

    /// After the blocks have new bodies: combines their tiles afresh.
    void Combine(std::span<const Ref<RewardBlock>> blocks);
    /// Before a block's body moves.
    void Loosen(const MonopolyBlock& block);
    /// Each frame: a loose set whose tiles are all still again is drawn combined.
    void Settle();

private:
    struct Set {
        std::vector<Ref<MonopolyBlock>> blocks;
        bool isLoose = false;
    };

    void SetLoose(std::size_t set, bool loose);

    MeshContainers _combined;
    /// By the order of their containers.
    std::vector<Set> _sets;
};

}  // namespace vx
