#pragma once

#include "core/template/CustomAsyncOperation.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class BattleMapController;
class IndoorMapController;
class MainMapController;
class MapController;

/// Holds the outdoor map, one indoor floor and one arena, and shows one of them. Run its operations one after another.
/// Each ends a frame or more later, also when its load fails; the next request for that map then tries again.
class WorldMapController : public Component {
public:
    Ref<MainMapController> mainMapController;
    Ref<IndoorMapController> indoorMapController;
    Ref<BattleMapController> battleMapController;

    /// What was last asked for. The room stays after the player has walked out of it.
    int currentWorldIndex = 0;
    int currentRoomIndex = 0;
    int currentRoomLayer = 0;

    Callbacks<> OnShowMap;
    Callbacks<> OnShowBattleMap;
    Callbacks<> OnShowIndoorMap;
    Callbacks<> OnHideAllMap;

    void Describe(Fields& f) override;

    /// These load a world's outdoor map and show nothing. InitMainMap first releases the maps of another world.
    AsyncHandle InitSync(int currentWorld, int currentRoom, int currentLayer);
    AsyncHandle InitMainMap(int currentWorld, int currentRoom, int currentLayer);
    Routine TaskInitAfterCreateCharacter(int currentWorld, int currentRoom, int currentLayer);

    /// The outdoor map must be loaded.
    void ShowMainMap();
    AsyncHandle ShowBattleMap(int mapIndex);
    AsyncHandle ShowIndoorMap(int roomIndex, int roomLayer);
    void HideAllMap();

    /// Shows or hides the NPCs of the outdoor and the indoor map.
    void SetNpcsActive(bool active);

private:
    std::array<MapController*, 3> Maps() const;
    /// Shows it first, then hides the others.
    void ShowOnly(MapController& map, Callbacks<>& shown);
    /// Shows the map afterwards when given something to raise.
    AsyncHandle Load(MapController& map, Routine load, Callbacks<>* shown = nullptr);
    Routine IELoad(MapController& map, Routine load, Callbacks<>* shown, AsyncHandle operation);
};

}  // namespace vx
