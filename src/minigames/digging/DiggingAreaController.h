#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

/// A dig site out in the world: standing in it offers digging on the home screen.
class DiggingAreaController : public SpecialArea {
public:
    /// The area's trigger, which distance culling switches.
    Ref<Object> trigger;

    void Describe(Fields& f) override;

    Object& GetObjectCulling() const override { return *trigger; }
    void StartInteractingDiggingArea();
    void StopInteractingDiggingArea();
};

}  // namespace vx
