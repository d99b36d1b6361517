#pragma once

#include "map/culling/CulledComponent.h"
#include "map/format/ObjectRecords.h"
#include "map/format/Placement.h"

namespace vx {

struct MapDataRuntime;

/// A place that does something when the player enters it. Its template wires a TriggerPoint to its operations.
class SpecialArea : public CulledComponent {
public:
    virtual void Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime&) {
        PlaceByRecord(GetObject(), specialArea);
    }
    virtual void InitIndoor(const SpecialAreaDataConfig& specialArea) { PlaceByRecord(GetObject(), specialArea); }
};

}  // namespace vx
