/*
 * Places the objects of a layout and keeps two lists in step: _placed, used to find and clear
 * them, and the culling registrations, used to switch them by distance. Areas, pickups and NPCs
 * enter both through Keep, while water has a list of its own and is not culled. A fixed update
 * runs one culling pass around the player. _culling must have had its Init before anything is
 * placed, because AddTrans ignores objects until then. ClearPlaced ends the cycle and returns what
 * is left to the pool.
 */
#include "map/controllers/MapController.h"

#include "base/Error.h"
#include "core/data/AssetsSO.h"
#include "core/save/records/WorldDataRuntime.h"
#include "map/areas/SpecialArea.h"
#include "map/format/InteracableAssetsSO.h"
#include "map/format/MapLayoutAssetSO.h"
#include "map/format/NPCDataConfig.h"
#include "map/format/Placement.h"
#include "world/npc/NpcController.h"
#include "world/objects/Collectables.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// Stores the exception instead of letting it escape, so DrawTogether can wait for both drawings
// before it reports one. The slot is shared, so it lasts as long as either routine still needs it.
Routine IEKeepFailure(Routine routine, std::shared_ptr<std::exception_ptr> failure) {
    try {
        co_await std::move(routine);
    } catch (...) {
        *failure = std::current_exception();
    }
}

}  // namespace

void MapController::Keep(CulledComponent& object) {
    _placed.emplace_back(object);
    _culling.AddTrans(object);
}

void MapController::Forget(const CulledComponent& object) {
    // Compares addresses, so references to objects already destroyed match nothing. The object is
    // not despawned or switched off here.
    std::erase_if(_placed, [&](const auto& placed) { return placed.Get() == &object; });
    _culling.RemoveTrans(object);
}

SpecialArea& MapController::CreateArea(SpecialAreaType type, Object& holder) {
    const auto& templates = AssetsSO::Instance()->interacableAssetsSO->specialAreaDictionary;
    Expect(templates.contains(type), "there is no template for areas of type {}", static_cast<int>(type));
    SpecialArea& area = templates.at(type).Instantiate(&holder);
    // The area is listed before the caller has positioned it; culling reads the position anew on
    // each pass, so a later move still counts.
    Keep(area);
    return area;
}

void MapController::PlaceCollectables(const std::vector<CollectableBallDataConfig>& balls,
                                      const std::vector<CollectableChestDataConfig>& chests, PlaceDataRuntime& saved,
                                      Object& holder) {
    const auto place = [&](const auto& original, const auto& records) {
        for (const auto& record : records) {
            auto& pickup = Pool::Spawn(original, &holder);
            // A pickup whose InitInMap answers false is neither listed nor culled. The callback
            // carries the bare this pointer, so it must not be called once this controller is
            // gone.
            if (pickup.InitInMap(record, saved, std::bind_front(&MapController::Forget, this))) Keep(pickup);
        }
    };
    const InteracableAssetsSO& templates = *AssetsSO::Instance()->interacableAssetsSO;
    place(templates.collectableBall, balls);
    place(templates.collectableChest, chests);
}

NpcController& MapController::CreateNpc(const NPCDataConfig& record, Object& holder) {
    const auto& templates = AssetsSO::Instance()->npcAssetSO->dictionaryNPCController;
    const auto kind = templates.find(record.npcType);
    Expect(kind != templates.end(), "there is no template for NPCs of type {}", static_cast<int>(record.npcType));
    return kind->second.Instantiate(&holder);
}

void MapController::PlaceNpcs(const std::vector<NPCDataConfig>& records, MapDataRuntime& saved, Object& holder) {
    for (const NPCDataConfig& record : records) {
        NpcController& npc = CreateNpc(record, holder);
        npc.InitInMap(record, saved);
        Keep(npc);
    }
}

void MapController::PlaceNpcs(const std::vector<NPCDataConfig>& records, IndoorDataRuntime& saved, Object& holder) {
    for (const NPCDataConfig& record : records) {
        NpcController& npc = CreateNpc(record, holder);
        npc.InitInIndoor(record, saved);
        Keep(npc);
    }
}

NpcController* MapController::GetNpcControllerWithID(int id) const {
    // Searches in the order of placing, so of two NPCs with the same id the first one placed is
    // returned.
    return Find<NpcController>([=](const NpcController& npc) { return npc.id == id; });
}

void MapController::PlaceWater(const std::vector<WaterDataConfig>& records) {
    const Template<>& water = AssetsSO::Instance()->mapLayoutAssetSO->water;
    // Parented to the controller's own object, so the water is shown and hidden with the map as a
    // whole.
    for (const auto& record : records) PlaceByRecord(*_water.emplace_back(Pool::Spawn(water, &GetObject())), record);
}

Routine MapController::DrawTogether(Routine first, Routine second) {
    const auto firstFailure = std::make_shared<std::exception_ptr>();
    const auto secondFailure = std::make_shared<std::exception_ptr>();
    const RoutineHandle firstDrawing = StartTask(IEKeepFailure(std::move(first), firstFailure));
    const RoutineHandle secondDrawing = StartTask(IEKeepFailure(std::move(second), secondFailure));
    // A drawing that already ended inside StartTask has nothing to wait for, so only an unfinished
    // one is awaited.
    if (!firstDrawing.IsDone()) co_await firstDrawing;
    if (!secondDrawing.IsDone()) co_await secondDrawing;
    for (const auto& failure : {firstFailure, secondFailure}) {
        if (*failure) std::rethrow_exception(*failure);
    }
}

void MapController::ClearPlaced() {
    // The list is emptied before the loop, so a call to Forget during a despawn cannot change the
    // vector being walked.
    for (const auto& placed : std::exchange(_placed, {})) {
        if (!placed) continue;
        _culling.RemoveTrans(*placed);
        // What is not pooled lasts until the frame ends, and must not be touched meanwhile.
        placed->SetActive(false);
        Pool::Despawn(placed->GetObject());
    }
    for (const auto& water : std::exchange(_water, {})) Pool::Despawn(*water);
}

void MapController::OnFixedUpdate() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    // The player may be null here; the pass then does nothing and objects keep their state.
    if (scene && _culling.HasInit()) _culling.UpdateCullingSystem(scene->player.Get());
}

}  // namespace vx
