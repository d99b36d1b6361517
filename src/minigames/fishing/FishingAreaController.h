#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

class NPCFishingArea;

/// A fishing spot by the water. Standing in it offers the fishing button; the creature that bites here hides in it.
class FishingAreaController : public SpecialArea {
public:
    /// Keys the spot's saved state.
    int id = 0;
    Ref<NPCFishingArea> npcFishingArea;

    void Describe(Fields& f) override;

    void Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) override;
    void OnInteractedTriggerPoint();
    void OnLeaveInteractedTriggerPoint();

    Vec3 GetFishingPosition() const { return Position(); }
    Vec3 GetFishingDirection() const { return _fishingDirection; }
    /// Looks along the fishing direction, upright.
    Quat GetFishingRotation() const;

private:
    Vec3 _fishingDirection{0, 0, 1};
};

}  // namespace vx
