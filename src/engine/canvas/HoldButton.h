#pragma once

#include "engine/canvas/Button.h"

namespace vx {

/// A button that also tells when it goes down, is held and comes up. Hiding or disabling it ends the hold.
class HoldButton : public Button {
public:
    Event onDown;
    /// After `delay` and then every `interval` real seconds, at most once a frame.
    Event onHold;
    Event onUp;
    float delay = 0.4f;
    float interval = 0.1f;

    void Describe(Fields& f) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnUpdate() override;

    double _nextRepeat = 0;
    bool _isHolding = false;
};

}  // namespace vx
