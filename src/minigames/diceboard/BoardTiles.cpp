/*
 * Swaps the drawing of the ring's tiles between combined meshes and the tiles' own renderers, one
 * set at a time. Combine builds the sets and hides the single tiles, Loosen brings a set's tiles
 * back before one of them moves, and Settle returns the set to its combined mesh once no tile in
 * it is tweening.
 */
#include "minigames/diceboard/BoardTiles.h"

#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "map/drawers/MeshBatches.h"
#include "minigames/diceboard/MonopolyBlock.h"
#include "minigames/diceboard/RewardBlock.h"

namespace vx {
namespace {

/// The ring is always seen whole, so a set of tiles needs no chunks.
constexpr int NO_BOUND = std::numeric_limits<int>::max();

}  // namespace

void BoardTiles::Combine(std::span<const Ref<RewardBlock>> blocks) {
    _combined.Clear();
    _sets.clear();
    MeshBatches batches(NO_BOUND, NO_BOUND);
    for (const Ref<RewardBlock>& place : blocks) {
        const Ref<MonopolyBlock>& block = place->block();
        if (!block) continue;
        const MeshRenderer& tile = *block->blockRender;
        _combined.castShadows = tile.castShadows;
        // The index that the batch gives back is also the index into `_sets` and the one SetShown
        // takes, so these must stay in step.
        const std::size_t set = batches.Add(MeshPart(tile), Mat4(1), 0);
        if (set >= _sets.size()) _sets.resize(set + 1);
        _sets[set].blocks.push_back(block);
    }
    batches.CombineInto(_combined);
    for (const Set& set : _sets) {
        for (const Ref<MonopolyBlock>& block : set.blocks) block->blockRender->SetActive(false);
    }
}

void BoardTiles::Loosen(const MonopolyBlock& block) {
    for (std::size_t set = 0; set < _sets.size(); ++set) {
        const auto& members = _sets[set].blocks;
        if (std::ranges::any_of(members, [&](const Ref<MonopolyBlock>& member) { return member.Get() == &block; }))
            return SetLoose(set, true);
    }
}

void BoardTiles::Settle() {
    for (std::size_t set = 0; set < _sets.size(); ++set) {
        if (!_sets[set].isLoose) continue;
        // A reference whose block is gone counts as still, so it can't keep the set loose.
        const auto isMoving = [](const Ref<MonopolyBlock>& block) { return block && Tweens::IsTweening(*block->root); };
        if (std::ranges::none_of(_sets[set].blocks, isMoving)) SetLoose(set, false);
    }
}

void BoardTiles::SetLoose(std::size_t set, bool loose) {
    Set& tiles = _sets[set];
    // Loosen may be called again while the set is already loose.
    if (tiles.isLoose == loose) return;
    tiles.isLoose = loose;
    for (const Ref<MonopolyBlock>& block : tiles.blocks) {
        if (block) block->blockRender->SetActive(loose);
    }
    _combined.SetShown(set, !loose);
}

}  // namespace vx
