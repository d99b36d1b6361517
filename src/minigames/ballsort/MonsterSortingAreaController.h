#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

/// The ball-sort table out in the world: standing at it offers the sort button.
class MonsterSortingAreaController : public SpecialArea {
public:
    void Describe(Fields& f) override;
    void OnInteractedTriggerPoint();
    void OnLeaveTriggerPoint();
};

}  // namespace vx
