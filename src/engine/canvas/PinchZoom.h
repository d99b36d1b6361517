#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Event.h"

namespace vx {

/// Lets two fingers or the wheel scale its object, which is usually the content of a scroll view.
class PinchZoom final : public CanvasElement, public PointerHandler {
public:
    float minScale = 1;
    float maxScale = 3;
    Event onScaleChanged;

    void Describe(Fields& f) override;
    void Validate() const override;
    bool WantsPinch() const override { return true; }
    void OnPinch(Vec2 center, float factor) override;
};

}  // namespace vx
