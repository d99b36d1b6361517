#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Event.h"
#include "quest/driver/NavigateCustomComponent.h"
#include "quest/driver/QuestStepWorldComponent.h"

namespace vx {

class GameObjectQuest;
class NpcController;

/// What a stage asks of one of the step's quest NPCs.
struct QuestStepNPCCustom {
    Ref<NpcController> npcQuest;
    bool canPass = false;
    bool canInteract = true;
    bool isVisible = true;
    bool isCulling = true;
    bool isNavigate = false;
    /// Where the world map shows it, in outdoor coordinates: the door, for a target indoors.
    Ref<Object> minimapTransform;

    void Describe(Fields& f);
    void SetNPCQuestStepProgress() const;
    void SetNPCOnMap() const;
    void SetNPCOffMap() const;
};

/// What a stage asks of one of the step's quest objects.
struct QuestStepGameObjectCustom {
    Ref<GameObjectQuest> gameObject;
    bool isCulling = true;
    bool isActive = true;
    bool isNavigate = false;
    Ref<Object> minimapTransform;

    void Describe(Fields& f);
    void SetGameObjectQuestStepProgress() const;
    void SetGameObjectOnMap() const;
    void SetGameObjectOffMap() const;
};

/// Quest NPCs and objects that live in one map, and are shown only while it is.
struct QuestStepCustomComponent {
    /// Told of each NPC or object as it is switched.
    using OnSwitch = std::function<void(NpcController*, GameObjectQuest*)>;

    std::vector<QuestStepNPCCustom> npcCustomComponents;
    std::vector<QuestStepGameObjectCustom> gameObjectCustomComponents;
    /// Each time the group is switched on in its map.
    Event eventComponent;
    int targetWorldID = 0;
    /// -1 outdoors.
    int targetIndoorID = -1;
    int targetIndoorLayer = -1;

    void Describe(Fields& f);
    void SetQuestStepProgress() const;
    void SetComponentOn(const OnSwitch& onSetTransOnMap) const;
    void SetComponenetOff(const OnSwitch& onSetTransOffMap) const;
    void InvokeEventComponent() const { eventComponent.Raise(); }
    std::vector<NavigateCustomComponent> GetListNavigateComponent() const;

    bool NeedToBeIndoor() const { return targetIndoorID != -1; }
    bool IsMatchWorld(int worldID) const { return targetWorldID == worldID; }
    bool IsMatchIndoor(int worldID, int indoorID, int indoorLayer) const {
        return targetWorldID == worldID && targetIndoorID == indoorID && targetIndoorLayer == indoorLayer;
    }
};

/// One stage of a step: what is shown while it lasts, and what happens as it begins and ends.
struct QuestStepComponent {
    std::vector<QuestStepCustomComponent> customComponents;
    std::vector<QuestStepWorldComponent> worldComponents;
    Event onComponentEventStart;
    Event onShowMainMapEvent;
    Event onShowIndoorMapEvent;
    Event onShowBattleMapEvent;
    Event onComponentEventComplete;

    void Describe(Fields& f);
    void StartCurrentQuestProgress(int mapID, int cacheMapID, int cacheIndoorID, int cacheIndoorLayer) const;
    std::vector<NavigateCustomComponent> GetListNavigateComponent() const;
    void CompleteCurrentQuestProgress() const { onComponentEventComplete.Raise(); }
};

}  // namespace vx
