#pragma once

#include "map/controllers/MapController.h"

namespace vx {

class FishingAreaController;
class MapColliderDrawer;
class MapDecorDrawer;
class MapTileDrawer;
class MoveIndoorAreaController;
class RunningAreaController;
class TeleportWaypoint;
struct MapDataRuntime;
struct TextAsset;

/// Builds and holds the outdoor map of one world.
class MainMapController : public MapController {
public:
    Ref<MapTileDrawer> mapTileDrawer;
    Ref<MapDecorDrawer> mapDecorDrawer;
    Ref<MapColliderDrawer> mapColliderDrawer;
    Ref<Object> specialAreaHolder;
    Ref<Object> npcHolder;
    Ref<Object> collectableHolder;
    Ref<Object> foodSpawnerHolder;
    Ref<Object> breakableWallHolder;
    Ref<Object> teleportWaypointHolder;

    /// Of the layout last loaded.
    Vec3 startPos{0};
    Vec3 startEulerAngle{0};
    MapLimitConfig limit;
    std::shared_ptr<MapDataRuntime> mapDataRuntime;

    void Describe(Fields& f) override;

    /// Does nothing for the world that is loaded.
    Routine Init(int worldMap);
    Routine LoadMap(Asset<TextAsset> textAsset);
    /// Also starts the music of the saved world, and sets the sky.
    void ShowMap() override;
    void ClearMap(bool clearRef) override;
    void ResetMapIndex() override { _currentMapIndex = -1; }

    void AddCullingTransInWorldMap(ICullingTransform& trans) { _culling.AddTrans(trans); }
    void RemoveCullingTransInWorldMap(const ICullingTransform& trans) { _culling.RemoveTrans(trans); }

    /// Each is null when the map has none.
    MoveIndoorAreaController* GetIndoorArea(int toIndoor) const;
    MoveIndoorAreaController* GetIndoorArea(int toIndoor, int toIndoorLayer) const;
    RunningAreaController* GetRunningArea(int toCity) const;
    TeleportWaypoint* GetTeleportWaypoint(int id) const;
    FishingAreaController* GetFishingArea(int id) const;

private:
    int _currentMapIndex = -1;
};

}  // namespace vx
