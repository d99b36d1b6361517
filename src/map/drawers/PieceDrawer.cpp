/*
 * Loads the distinct addressable templates of a map and later takes back both them and the copies
 * made from them. All loads are started before the first is awaited, and each is then checked
 * against the asset cache.
 */
#include "map/drawers/PieceDrawer.h"

#include "base/Error.h"
#include "core/data/AddressableAssetManager.h"

namespace vx {
namespace {

Routine IECache(Template<> piece) {
    co_await AddressableAssetManager::LoadAssetAsync(piece);
}

bool IsCached(const Template<>& piece) {
    return AddressableAssetManager::GetAsset(piece.Tree()) != nullptr;
}

}  // namespace

Routine PieceDrawer::IELoad(std::vector<PieceSource> sources) {
    std::map<std::string, std::pair<Template<>, RoutineHandle>> loads;
    for (const PieceSource& source : sources) {
        // Many records share a template: 500 tiles of one kind start a single load.
        if (!source.isAddressable || loads.contains(source.piece.Id())) continue;
        // Noted before the load ends, so that a clear with clearRef also covers a template whose
        // load failed.
        _loaded.emplace(source.piece.Id(), source.piece);
        loads[source.piece.Id()] = {source.piece, StartTask(IECache(source.piece))};
    }
    for (const auto& entry : loads) {
        const auto& [piece, load] = entry.second;
        if (!load.IsDone()) co_await load;
        Expect(IsCached(piece), "cannot draw the map without '{}'", piece.Id());
    }
}

void PieceDrawer::ClearPieces(bool clearRef) {
    for (const Ref<Object>& copy : std::exchange(_copies, {})) {
        // A copy may already have been destroyed elsewhere.
        if (copy) copy->Destroy();
    }
    if (!clearRef) return;
    for (const auto& [id, piece] : std::exchange(_loaded, {})) AddressableAssetManager::UnloadAsset(piece);
}

}  // namespace vx
