#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

class WorldLabel;

/// The road to another world, taken on contact.
class RunningAreaController : public SpecialArea {
public:
    int toCityIndex = 0;
    Ref<WorldLabel> textCity;
    /// Points out of the map.
    Ref<Object> arrowDirection;

    void Describe(Fields& f) override;
    void Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) override;
    void OnInteractedTriggerPoint();
    void OnLeaveInteractedTriggerPoint() {}
};

}  // namespace vx
