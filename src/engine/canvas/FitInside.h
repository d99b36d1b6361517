#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/CanvasElement.h"

namespace vx {

/// Scales its object evenly so that its rectangle fits inside its parent's. It sets the scale only when that changes.
class FitInside final : public CanvasElement {
public:
    Insets margin;
    /// At 1 it only ever shrinks.
    float maxScale = 1;

    void Describe(Fields& f) override;
    /// Does inside this call what otherwise happens every frame.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void OnLateUpdate() override { Refresh(); }

    float _scale = -1;
};

}  // namespace vx
