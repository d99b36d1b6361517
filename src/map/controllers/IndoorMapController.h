#pragma once

#include <array>

#include "map/controllers/MapController.h"
#include "map/format/MapLayoutDataConfig.h"

namespace vx {

class IndoorGameObjectDrawer;
class MapColliderDrawer;
class MoveIndoorElevatorController;
class MoveIndoorLayerAreaController;
class MoveOutdoorAreaController;
class UnlockableDoor;
struct IndoorDataRuntime;
struct MapDataRuntime;

/// Builds and holds one floor of one room.
class IndoorMapController : public MapController {
public:
    Ref<IndoorGameObjectDrawer> indoorGameObjectDrawer;
    Ref<MapColliderDrawer> mapColliderDrawer;
    Ref<Object> npcHolder;
    Ref<Object> collectableHolder;
    Ref<Object> specialAreaHolder;
    Ref<Object> unlockableDoorHolder;

    /// That of the floor on show; Default while none is.
    static IndoorMusicType CurrentIndoorMusicType();

    void Describe(Fields& f) override;

    /// Does nothing for the floor that is built. Its saved state is kept in the world's record.
    Routine Init(int worldIndex, int indoorIndex, int indoorLayer, std::shared_ptr<MapDataRuntime> mapDataRuntime);
    Routine LoadMap(Asset<TextAsset> textAsset);
    /// Also starts the floor's music, and sets the sky.
    void ShowMap() override;
    void ClearMap(bool clearRef) override;
    void ResetMapIndex() override { _built = NOTHING; }

    void AddCullingTransInIndoorMap(ICullingTransform& trans) { _culling.AddTrans(trans); }
    void RemoveCullingTransInIndoorMap(const ICullingTransform& trans) { _culling.RemoveTrans(trans); }
    void OnUnlockDoor(UnlockableDoor& unlockableDoor);

    /// Each is null when the floor has none.
    MoveOutdoorAreaController* GetMoveOutdoorAreaController() const;
    MoveIndoorLayerAreaController* GetMoveIndoorLayerController(int layer) const;
    MoveIndoorElevatorController* GetMoveIndoorElevatorController() const;

private:
    /// World, room and floor.
    using Place = std::array<int, 3>;
    static constexpr Place NOTHING = {-1, -1, -1};

    Place _built = NOTHING;
    std::shared_ptr<IndoorDataRuntime> _currentIndoorDataRuntime;
    IndoorMusicType _currentIndoorMusicType = IndoorMusicType::Default;
};

}  // namespace vx
