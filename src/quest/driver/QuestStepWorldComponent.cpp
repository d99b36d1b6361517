/*
 * Gives ordinary map NPCs their lasting visibility, passage and fought state. The component works
 * out whether its target map is the loaded one and passes the answer to each NPC entry. The entry
 * then changes the live controller or, failing that, the saved record; this code writes one of
 * them, not both.
 */
#include "quest/driver/QuestStepWorldComponent.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "world/npc/NpcController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

/// All three flags always, so that a gate's record says the same whichever step wrote it last.
void Write(NPCDataRuntime& saved, const QuestStepNPCWorld& change) {
    saved.hasInit = true;
    saved.isVisible = change.isVisible;
    saved.canPass = change.canPass;
    saved.fighted = change.hasFighted;
}

// Covers the same three flags as Write; a flag added to one is needed in the other, or the result
// would depend on which map is loaded.
void Apply(NpcController& npc, const QuestStepNPCWorld& change) {
    npc.SetVISIBLE(change.isVisible);
    npc.SetCanPassNPC(change.canPass);
    npc.SetFIGHTED(change.hasFighted);
}

// Gives null when there is no gameplay scene, so a caller needs the saved record to fall back on.
// The flag picks the controller to search, indoor or main.
NpcController* LiveNpc(bool indoors, int id) {
    if (!GameplaySceneManager::CheckIfExist()) return nullptr;
    const WorldMapController& maps = *GameplaySceneManager::Instance()->worldMapController;
    if (indoors) return maps.indoorMapController->GetNpcControllerWithID(id);
    return maps.mainMapController->GetNpcControllerWithID(id);
}

}  // namespace

void QuestStepNPCWorld::Describe(Fields& f) {
    f.Require("id", id);
    // All three are written to the map's NPC for good, so an author gives all three.
    f.Require("isVisible", isVisible);
    f.Require("canPass", canPass);
    f.Require("hasFighted", hasFighted);
}

void QuestStepNPCWorld::SetWorldNPCMain(bool isRightMap, int mapID) const {
    // On another map the lookup is skipped, since the id would be searched among the wrong map's
    // NPCs.
    NpcController* live = isRightMap ? LiveNpc(false, id) : nullptr;
    if (live) return Apply(*live, *this);
    // Also reached on the right map when no live NPC is found, so the change still lands in the
    // record.
    Write(*WorldData().GetMapDataRuntime(mapID)->GetNPCDataRuntime(id), *this);
}

void QuestStepNPCWorld::SetWorldNPCIndoor(bool isRightIndoor, int mapID, int indoorID, int indoorLayer) const {
    NpcController* live = isRightIndoor ? LiveNpc(true, id) : nullptr;
    if (live) return Apply(*live, *this);
    // An indoor record is found by world, then indoor id and layer, then NPC id.
    Write(*WorldData().GetMapDataRuntime(mapID)->GetIndoorDataRuntime(indoorID, indoorLayer)->GetNPCDataRuntime(id),
          *this);
}

void QuestStepWorldComponent::Describe(Fields& f) {
    f.Add("npcWorldComponents", npcWorldComponents);
    f.Require("targetWorldID", targetWorldID);
    f.Add("targetIndoorID", targetIndoorID);
    f.Add("targetIndoorLayer", targetIndoorLayer);
}

void QuestStepWorldComponent::SetQuestStepProgress(int mapID, int cacheMapID, int cacheIndoorID,
                                                   int cacheIndoorLayer) const {
    // World, indoor id and layer must all match: with target 2, 5, 0 and loaded 2, 5, 1 the layer
    // differs, so the record is written.
    const bool isRightIndoor = IsMatchIndoor(cacheMapID, cacheIndoorID, cacheIndoorLayer);
    for (const QuestStepNPCWorld& npc : npcWorldComponents) {
        if (!NeedToBeIndoor()) {
            // Outdoors only the world is compared: with target 2, mapID 2 tries the live NPC and
            // mapID 3 writes map 2's record.
            npc.SetWorldNPCMain(mapID == targetWorldID, targetWorldID);
        } else {
            npc.SetWorldNPCIndoor(isRightIndoor, targetWorldID, targetIndoorID, targetIndoorLayer);
        }
    }
}

}  // namespace vx
