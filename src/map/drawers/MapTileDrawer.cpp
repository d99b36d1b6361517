/*
 * Resolves each tile record to its template, waits until the templates are loaded, then sends each
 * tile down one of three paths according to its template's combine mode: a placed copy, a batch of
 * merged meshes or a stretched greedy mesh. The batches and groups live for one drawing and reach
 * the containers only after the last tile has been sorted. Clearing empties both sets of
 * containers along with the placed copies.
 */
#include "map/drawers/MapTileDrawer.h"

#include <set>

#include "core/data/AssetsSO.h"
#include "core/services/VazuzeUtils.h"
#include "engine/fields/Fields.h"
#include "map/drawers/GreedyMesh.h"
#include "map/drawers/MeshBatches.h"
#include "map/format/MapConstants.h"
#include "map/format/Placement.h"

namespace vx {
namespace {

/// The greedy tiles of one drawing: one mesh for each template, whatever the chunk.
class GreedyGroups {
public:
    /// The same rectangle with the same rotation is drawn once.
    void Add(const MapLayoutTileGODataConfig& tile, const MeshPart& part) {
        // The layout type is part of the key because two tile sets may use the same tile key for
        // different templates.
        const std::string key = std::string(EnumName(tile.mapLayoutType)) + tile.key;
        const Vec3 &start = tile.startGreedyPos, &end = tile.endGreedyPos;
        if (!_areas.insert(key + VazuzeUtils::GetUniqueIDForChunkTile(start, end, tile.localEulerAngles)).second)
            return;
        // A group takes its materials from the first tile that opens it; later tiles add only
        // geometry.
        const auto known = std::ranges::find(_groups, key, &Group::key);
        Group& group = known != _groups.end() ? *known : _groups.emplace_back(Group{key, part.materials});
        // Both corner cells belong to the area: with a cell size of 1, corners at x = 2 and x = 5
        // give centre 3.5 and scale 4.
        group.mesh.Add(part, MapConstants::GetCenterOfAreaOnGrid(start, end), tile.localEulerAngles,
                       MapConstants::GetScaleOfAreaOnGrid(start, end));
    }

    void CombineInto(MeshContainers& containers) {
        for (Group& group : _groups) {
            Mesh mesh = group.mesh.Finish();
            mesh.assetId = group.key;
            containers.Show(std::move(mesh), group.materials);
        }
    }

private:
    struct Group {
        std::string key;
        std::vector<Asset<Material>> materials;
        GreedyMesh mesh;
    };

    std::vector<Group> _groups;
    std::set<std::string> _areas;
};

}  // namespace

VX_REGISTER(MapTileDrawer);

void MapTileDrawer::Describe(Fields& f) {
    f.Add("castShadows", _combined.castShadows);
}

Routine MapTileDrawer::DrawMapTile(std::vector<MapLayoutTileGODataConfig> mapTileDatas) {
    // Kept parallel to the records, so that sources[i] belongs to mapTileDatas[i]. A key that the
    // tables lack throws here, before any load has started.
    std::vector<PieceSource> sources;
    sources.reserve(mapTileDatas.size());
    for (const auto& tile : mapTileDatas) sources.push_back(AssetsSO::Instance()->mapLayoutAssetSO->SourceOf(tile));
    // The drawer may be destroyed while the load is awaited; this reference tells so afterwards,
    // before a member is touched.
    const Ref<MapTileDrawer> self = this;
    co_await IELoad(sources);
    if (!self) co_return;

    MeshBatches batches;
    GreedyGroups groups;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const MapLayoutTileGODataConfig& tile = mapTileDatas[i];
        const auto& piece = sources[i].piece->Require<MapLayoutTileGameObject>();
        switch (piece.tileCombineMode) {
            case TileCombineMode::None: PlaceCopy<MapLayoutTileGameObject>(sources[i].piece).Init(tile); break;
            case TileCombineMode::Default: batches.Add(piece.Part(), MatrixOfRecord(tile), tile.chunk); break;
            case TileCombineMode::Greedy: groups.Add(tile, piece.Part()); break;
        }
    }
    batches.CombineInto(_combined);
    groups.CombineInto(_greedy);
}

void MapTileDrawer::ClearMapTile(bool clearRef) {
    _combined.Clear();
    _greedy.Clear();
    ClearPieces(clearRef);
}

}  // namespace vx
