/*
 * Loads the piece of a floor and then either places a copy of it or merges its parts into combined
 * meshes. The piece's own combine mode decides which.
 */
#include "map/drawers/IndoorGameObjectDrawer.h"

#include "core/data/AssetsSO.h"
#include "engine/fields/Fields.h"
#include "map/drawers/MeshBatches.h"
#include "map/format/IndoorLayoutAssetSO.h"
#include "map/format/Placement.h"

namespace vx {

VX_REGISTER(IndoorGameObjectDrawer);

void IndoorGameObjectDrawer::Describe(Fields& f) {
    f.Add("castShadows", _combined.castShadows);
}

Routine IndoorGameObjectDrawer::DrawIndoorGameObject(IndoorGameObjectDataConfig room) {
    const std::vector<PieceSource> sources(1, AssetsSO::Instance()->indoorLayoutAssetSO->SourceOf(room));
    const Ref<IndoorGameObjectDrawer> self = this;
    co_await IELoad(sources);
    // The drawer may be destroyed while the piece loads, and its members must not be touched after
    // that.
    if (!self) co_return;

    const auto& piece = sources[0].piece->Require<IndoorGameObject>();
    if (piece.gameObjectCombineMode == IndoorGameObjectCombineMode::None) {
        PlaceCopy<IndoorGameObject>(sources[0].piece).Init(room);
        co_return;
    }
    MeshBatches batches;
    // The combined meshes are in world coordinates, so the drawer's own matrix has to be applied
    // on top of the record's. All parts share chunk 0.
    for (const MeshPart& part : piece.Parts()) batches.Add(part, GetObject().WorldMatrix() * MatrixOfRecord(room), 0);
    batches.CombineInto(_combined);
}

void IndoorGameObjectDrawer::ClearIndoorGameObject(bool clearRef) {
    // Clears both kinds of result, since the mode of the piece drawn last is not remembered.
    _combined.Clear();
    ClearPieces(clearRef);
}

}  // namespace vx
