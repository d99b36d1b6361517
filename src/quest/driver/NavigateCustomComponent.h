#pragma once

#include <functional>

#include "engine/scene/Ref.h"

namespace vx {

class GameObjectQuest;
class NpcController;
class Object;

/// One target of the active stage, and where it lives. Exactly one of the NPC and the object is set.
struct NavigateCustomComponent {
    Ref<NpcController> npc;
    Ref<GameObjectQuest> gameObject;
    /// Where the world map shows it; may be empty.
    Ref<Object> navigateOnMap;
    int mapID = 0;
    int indoorID = -1;
    int indoorLayer = -1;

    void InitNavigateQuest(int id, std::function<void(int)> onChangedNavigateInWorld) const;
    bool IsNavigate() const;
    /// The target itself, or null when it is gone.
    Object* GetNavigateTransform() const;

    /// Each places the marker for the map being shown, or hides it when that map has no way towards the target.
    void SetNavigateQuestOnMainMap(int shownMapID, Object& offscreenMarker) const;
    void SetNavigateQuestInIndoorMap(int shownMapID, int shownIndoorID, int shownIndoorLayer,
                                     Object& offscreenMarker) const;

    bool NeedToBeIndoor() const { return indoorID != -1; }
    bool IsMatchWorld(int worldID) const { return mapID == worldID; }
    bool IsMatchIndoorID(int worldID, int id) const { return mapID == worldID && indoorID == id; }
    bool IsMatchIndoor(int worldID, int id, int layer) const {
        return IsMatchIndoorID(worldID, id) && indoorLayer == layer;
    }
};

}  // namespace vx
