#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "map/culling/CulledComponent.h"
#include "map/culling/CullingSystem.h"
#include "map/format/ObjectRecords.h"
#include "map/format/SceneryRecords.h"

namespace vx {

class NpcController;
class SpecialArea;
struct NPCDataConfig;
struct IndoorDataRuntime;
struct MapDataRuntime;
struct PlaceDataRuntime;

/// What the outdoor map, the indoor floor and the arena share: the objects they have placed, and their culling.
class MapController : public Component {
public:
    virtual void ShowMap() { SetActive(true); }
    virtual void HideMap() { SetActive(false); }
    /// With `clearRef` the templates that the drawers loaded are released too.
    virtual void ClearMap(bool clearRef) = 0;
    /// Makes the next Init build anew.
    virtual void ResetMapIndex() = 0;

    /// Null when the map has no NPC with that id.
    NpcController* GetNpcControllerWithID(int id) const;

protected:
    /// Lists an object and culls it.
    void Keep(CulledComponent& object);
    /// For an object that the player has used up, and that returns to the pool by itself.
    void Forget(const CulledComponent& object);
    SpecialArea& CreateArea(SpecialAreaType type, Object& holder);
    void PlaceCollectables(const std::vector<CollectableBallDataConfig>& balls,
                           const std::vector<CollectableChestDataConfig>& chests, PlaceDataRuntime& saved,
                           Object& holder);
    /// Each from the template of its kind, with its saved state.
    void PlaceNpcs(const std::vector<NPCDataConfig>& records, MapDataRuntime& saved, Object& holder);
    void PlaceNpcs(const std::vector<NPCDataConfig>& records, IndoorDataRuntime& saved, Object& holder);
    void PlaceWater(const std::vector<WaterDataConfig>& records);
    /// Runs both drawings side by side, so that their templates load together, and passes on the first one's
    /// failure, or else the second's, once both have ended.
    static Routine DrawTogether(Routine first, Routine second);
    void ClearPlaced();

    /// The first one placed that matches; null when there is none.
    template <class T, class Match>
    T* Find(Match matches) const {
        for (const auto& placed : _placed) {
            T* candidate = dynamic_cast<T*>(placed.Get());
            if (candidate && matches(*candidate)) return candidate;
        }
        return nullptr;
    }
    template <class T>
    T* Find() const {
        return Find<T>([](const T&) { return true; });
    }

    CullingSystem _culling;

public:
    const CullingSystem& Culling() const { return _culling; }

private:
    void OnFixedUpdate() override;
    NpcController& CreateNpc(const NPCDataConfig& record, Object& holder);

    std::vector<Ref<CulledComponent>> _placed;
    std::vector<Ref<Object>> _water;
};

}  // namespace vx
