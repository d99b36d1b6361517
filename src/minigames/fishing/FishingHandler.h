#pragma once

#include "engine/canvas/Control.h"

namespace vx {

/// A touch on it starts fishing at once. It checks neither the rod nor the spot, so the home screen's fishing button,
/// which does, is what the game places.
class FishingHandler : public Control {
public:
    void OnPointerDown(const Pointer& pointer) override;
};

}  // namespace vx
