#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Pointer.h"

namespace vx {

/// How a control shows that a finger is on it.
enum class PressLook { Sink, Darken, None };

/// What buttons, toggles, sliders and fields share. The pressed and the disabled look apply to everything at and below
/// the object while it is drawn, so they never disturb its pose or colours.
class Control : public CanvasElement, public PointerHandler {
public:
    PressLook pressLook = PressLook::Sink;
    /// Whether it turns grey while it is not interactable.
    bool greyWhenDisabled = true;

    void Describe(Fields& f) override;
    void Affect(CanvasState& state) const override;

    /// Its own switch. A control that is off still stops touches.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Whether it is live, interactable and in no group that is not.
    bool Answers() const;
    bool IsPressed() const { return _isPressed; }
    /// Whether something listens to what it raises, so that a touch on it can reach the game.
    virtual bool IsHandled() const { return true; }

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;

protected:
    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    float PressDepth() const;

    double _pressChangedAt = -1;
    bool _isInteractable = true;
    bool _isPressed = false;
};

}  // namespace vx
