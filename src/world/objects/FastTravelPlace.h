#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A volume at a fast-travel place. It only recognises the player; arriving and leaving do nothing.
class FastTravelPlace : public Component {
public:
    void Describe(Fields& f) override;
    void InFastTravelArea() {}
    void OutFastTravelArea() {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace vx
