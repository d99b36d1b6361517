#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

/// A card table out in the world: standing at it offers the duel on the home screen.
class RPSAreaController : public SpecialArea {
public:
    int id = 0;
    int key = 0;

    void Describe(Fields& f) override;

    void Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) override;
    void OnInteractedTriggerPoint();
    void OnLeaveTriggerPoint();
};

}  // namespace vx
