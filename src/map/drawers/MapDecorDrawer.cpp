/*
 * Loads the pieces for a layout's decor, then places some as separate objects and merges the rest
 * into combined meshes. Clearing undoes both.
 */
#include "map/drawers/MapDecorDrawer.h"

#include "core/data/AssetsSO.h"
#include "engine/fields/Fields.h"
#include "map/drawers/MeshBatches.h"
#include "map/format/Placement.h"

namespace vx {

VX_REGISTER(MapDecorDrawer);

void MapDecorDrawer::Describe(Fields& f) {
    f.Add("castShadows", _combined.castShadows);
}

Routine MapDecorDrawer::DrawMapDecor(std::vector<MapLayoutDecorGODataConfig> mapDecors,
                                     MapLayoutDecorGameObject::CullingAction cullingAction) {
    std::vector<PieceSource> sources;
    // One source for each record in the same order, since the loop below pairs sources[i] with
    // mapDecors[i].
    for (const auto& decor : mapDecors) sources.push_back(AssetsSO::Instance()->mapLayoutAssetSO->SourceOf(decor));
    const Ref<MapDecorDrawer> self = this;
    co_await IELoad(sources);
    // Loading can outlast the drawer, so nothing of it is used until this check.
    if (!self) co_return;

    MeshBatches batches;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const MapLayoutDecorGODataConfig& decor = mapDecors[i];
        const auto& piece = sources[i].piece->Require<MapLayoutDecorGameObject>();
        if (piece.decorCombineMode == MapDecorCombineMode::None) {
            // Only separate copies receive the culling action; merged decor is no longer an object
            // of its own.
            PlaceCopy<MapLayoutDecorGameObject>(sources[i].piece).Init(decor, cullingAction);
        } else {
            for (const MeshPart& part : piece.Parts()) batches.Add(part, MatrixOfRecord(decor), decor.chunk);
        }
    }
    // Runs once after the loop, when the batches hold the parts of all merged decor.
    batches.CombineInto(_combined);
}

void MapDecorDrawer::ClearMapDecor(bool clearRef) {
    _combined.Clear();
    ClearPieces(clearRef);
}

}  // namespace vx
