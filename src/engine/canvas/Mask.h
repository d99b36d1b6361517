#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/CanvasElement.h"

namespace vx {

/// Hides whatever lies outside its object's upright rectangle, from the eye and from touches.
class Mask final : public CanvasElement {
public:
    Insets padding;

    void Describe(Fields& f) override;
    void Affect(CanvasState& state) const override;
};

}  // namespace vx
