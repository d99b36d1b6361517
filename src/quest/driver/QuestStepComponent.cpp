/*
 * Applies a quest stage to its NPCs and objects. StartCurrentQuestProgress sets the state of the
 * groups, then the world changes, then raises the start event. Showing is separate: SetComponentOn
 * and SetComponenetOff switch a group's members and tell an optional callback about each one. The
 * navigate lists run the other way, gathering targets from the groups, each stamped with its
 * group's map.
 */
#include "quest/driver/QuestStepComponent.h"

#include "engine/fields/Fields.h"
#include "quest/driver/GameObjectQuest.h"
#include "world/npc/NpcController.h"

namespace vx {

void QuestStepNPCCustom::Describe(Fields& f) {
    f.Require("npcQuest", npcQuest);
    f.Add("canPass", canPass);
    f.Add("canInteract", canInteract);
    f.Add("isVisible", isVisible);
    f.Add("isCulling", isCulling);
    f.Add("isNavigate", isNavigate);
    f.Add("minimapTransform", minimapTransform);
}

// Leaves visibility alone: isVisible is applied by SetNPCOnMap, so a stage can set up an NPC whose
// group is not switched on.
void QuestStepNPCCustom::SetNPCQuestStepProgress() const {
    npcQuest->SetQuestStepProgress(canPass, canInteract, isCulling);
    npcQuest->SetFirstNavigate(isNavigate);
}

// Switching on applies the authored flag, so an NPC with isVisible false stays hidden even while
// its group is on.
void QuestStepNPCCustom::SetNPCOnMap() const {
    npcQuest->SetVisible(isVisible);
}

void QuestStepNPCCustom::SetNPCOffMap() const {
    npcQuest->SetVisible(false);
}

void QuestStepGameObjectCustom::Describe(Fields& f) {
    f.Require("gameObject", gameObject);
    f.Add("isCulling", isCulling);
    f.Add("isActive", isActive);
    f.Add("isNavigate", isNavigate);
    f.Add("minimapTransform", minimapTransform);
}

// An object takes only the culling flag here; isActive waits for SetGameObjectOnMap.
void QuestStepGameObjectCustom::SetGameObjectQuestStepProgress() const {
    gameObject->SetQuestStepProgress(isCulling);
    gameObject->SetFirstNavigate(isNavigate);
}

void QuestStepGameObjectCustom::SetGameObjectOnMap() const {
    gameObject->SetActive(isActive);
}

void QuestStepGameObjectCustom::SetGameObjectOffMap() const {
    gameObject->SetActive(false);
}

void QuestStepCustomComponent::Describe(Fields& f) {
    f.Add("npcCustomComponents", npcCustomComponents);
    f.Add("gameObjectCustomComponents", gameObjectCustomComponents);
    f.Add("eventComponent", eventComponent);
    f.Add("targetWorldID", targetWorldID);
    f.Add("targetIndoorID", targetIndoorID);
    f.Add("targetIndoorLayer", targetIndoorLayer);
}

// Runs for the whole group whatever map is loaded: no target id is compared here.
void QuestStepCustomComponent::SetQuestStepProgress() const {
    for (const QuestStepNPCCustom& npc : npcCustomComponents) npc.SetNPCQuestStepProgress();
    for (const QuestStepGameObjectCustom& object : gameObjectCustomComponents) object.SetGameObjectQuestStepProgress();
}

// Leaves eventComponent unraised; InvokeEventComponent does that as a separate call.
void QuestStepCustomComponent::SetComponentOn(const OnSwitch& onSetTransOnMap) const {
    for (const QuestStepNPCCustom& npc : npcCustomComponents) {
        // The callback comes before the switch, so it is told while the member still has its
        // former visibility. One argument is null: the object here, the NPC in the loop below. An
        // empty function is skipped.
        if (onSetTransOnMap) onSetTransOnMap(npc.npcQuest.Get(), nullptr);
        npc.SetNPCOnMap();
    }
    for (const QuestStepGameObjectCustom& object : gameObjectCustomComponents) {
        if (onSetTransOnMap) onSetTransOnMap(nullptr, object.gameObject.Get());
        object.SetGameObjectOnMap();
    }
}

void QuestStepCustomComponent::SetComponenetOff(const OnSwitch& onSetTransOffMap) const {
    for (const QuestStepNPCCustom& npc : npcCustomComponents) {
        // Told first and then hidden, in the same order as when switching on. The authored
        // visibility flags play no part in hiding.
        if (onSetTransOffMap) onSetTransOffMap(npc.npcQuest.Get(), nullptr);
        npc.SetNPCOffMap();
    }
    for (const QuestStepGameObjectCustom& object : gameObjectCustomComponents) {
        if (onSetTransOffMap) onSetTransOffMap(nullptr, object.gameObject.Get());
        object.SetGameObjectOffMap();
    }
}

// Lists NPCs before objects and includes those with isNavigate false. Two NPCs and one object give
// three targets, the object last, all with the same map, indoor id and layer.
std::vector<NavigateCustomComponent> QuestStepCustomComponent::GetListNavigateComponent() const {
    std::vector<NavigateCustomComponent> targets;
    for (const QuestStepNPCCustom& npc : npcCustomComponents) {
        targets.push_back({.npc = npc.npcQuest,
                           .navigateOnMap = npc.minimapTransform,
                           .mapID = targetWorldID,
                           .indoorID = targetIndoorID,
                           .indoorLayer = targetIndoorLayer});
    }
    for (const QuestStepGameObjectCustom& object : gameObjectCustomComponents) {
        targets.push_back({.gameObject = object.gameObject,
                           .navigateOnMap = object.minimapTransform,
                           .mapID = targetWorldID,
                           .indoorID = targetIndoorID,
                           .indoorLayer = targetIndoorLayer});
    }
    return targets;
}

void QuestStepComponent::Describe(Fields& f) {
    f.Add("customComponents", customComponents);
    f.Add("worldComponents", worldComponents);
    f.Add("onComponentEventStart", onComponentEventStart);
    f.Add("onShowMainMapEvent", onShowMainMapEvent);
    f.Add("onShowIndoorMapEvent", onShowIndoorMapEvent);
    f.Add("onShowBattleMapEvent", onShowBattleMapEvent);
    f.Add("onComponentEventComplete", onComponentEventComplete);
}

void QuestStepComponent::StartCurrentQuestProgress(int mapID, int cacheMapID, int cacheIndoorID,
                                                   int cacheIndoorLayer) const {
    // The groups need no map ids; the world changes do, to choose between a live NPC and its saved
    // record.
    for (const QuestStepCustomComponent& group : customComponents) group.SetQuestStepProgress();
    for (const QuestStepWorldComponent& world : worldComponents)
        world.SetQuestStepProgress(mapID, cacheMapID, cacheIndoorID, cacheIndoorLayer);
    // Raised last, so listeners find the stage's NPCs and objects already set.
    onComponentEventStart.Raise();
}

std::vector<NavigateCustomComponent> QuestStepComponent::GetListNavigateComponent() const {
    std::vector<NavigateCustomComponent> targets;
    for (const QuestStepCustomComponent& group : customComponents) {
        // The inner list is a temporary, so its entries can be moved out. Group order is kept, and
        // an empty group adds nothing.
        std::ranges::move(group.GetListNavigateComponent(), std::back_inserter(targets));
    }
    return targets;
}

}  // namespace vx
