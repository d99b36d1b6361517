#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Pointer.h"

namespace vx {

/// A transparent catcher of taps across the whole screen, behind the popups: a tap on it is a tap on the dig field.
class DiggingInputReciveUI : public CanvasElement, public PointerHandler {
public:
    void Describe(Fields& f) override;

    void Init(Action onClick);
    void OnButtonClick_Input();
    /// Where the last tap was lifted, in screen pixels from the bottom left.
    Vec2 LastPosition() const { return _lastPosition; }

    void OnPointerClick(const Pointer& pointer) override;

private:
    Action _onClick;
    Vec2 _lastPosition{0};
};

}  // namespace vx
