#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/Event.h"

namespace vx {

/// Raises an event when it is tapped. `onClick.Raise()` fires it from code, even when hidden or not interactable.
class Button : public Control {
public:
    Event onClick;

    void Describe(Fields& f) override;
    void OnPointerClick(const Pointer&) override;
    bool IsHandled() const override { return onClick.HasListeners(); }
};

}  // namespace vx
