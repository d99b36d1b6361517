#pragma once

#include <vector>

namespace vx {

class Fields;

/// The lasting state that a step gives an ordinary NPC of a map.
struct QuestStepNPCWorld {
    int id = 0;
    bool isVisible = true;
    bool canPass = false;
    bool hasFighted = false;

    void Describe(Fields& f);
    /// Changes the live NPC when its map is the one loaded, and its saved record otherwise.
    void SetWorldNPCMain(bool isRightMap, int mapID) const;
    void SetWorldNPCIndoor(bool isRightIndoor, int mapID, int indoorID, int indoorLayer) const;
};

/// Changes to the ordinary NPCs of one map. They last: gates that open stay open.
struct QuestStepWorldComponent {
    std::vector<QuestStepNPCWorld> npcWorldComponents;
    int targetWorldID = 0;
    /// -1 outdoors.
    int targetIndoorID = -1;
    int targetIndoorLayer = -1;

    void Describe(Fields& f);
    /// `mapID` is the player's world; the others are the map that is loaded.
    void SetQuestStepProgress(int mapID, int cacheMapID, int cacheIndoorID, int cacheIndoorLayer) const;

    bool NeedToBeIndoor() const { return targetIndoorID != -1; }
    bool IsMatchWorld(int worldID) const { return targetWorldID == worldID; }
    bool IsMatchIndoor(int worldID, int indoorID, int indoorLayer) const {
        return targetWorldID == worldID && targetIndoorID == indoorID && targetIndoorLayer == indoorLayer;
    }
};

}  // namespace vx
