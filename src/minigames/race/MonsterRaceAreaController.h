#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

/// The start line of the race out in the world: standing on it offers the race button.
class MonsterRaceAreaController : public SpecialArea {
public:
    void Describe(Fields& f) override;
    void OnEnterRaceArea();
    void OnLeaveRaceArea();
};

}  // namespace vx
