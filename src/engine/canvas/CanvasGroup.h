#pragma once

#include "engine/canvas/CanvasElement.h"

namespace vx {

/// Fades or switches off everything at and below its object. Touches do not depend on the alpha.
class CanvasGroup final : public CanvasElement {
public:
    /// When false the controls below do not answer, though they keep their look and still stop touches.
    bool interactable = true;
    /// When false touches pass through.
    bool blocksTouches = true;

    void Describe(Fields& f) override;
    void Affect(CanvasState& state) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

private:
    float _alpha = 1;
};

}  // namespace vx
