#pragma once

#include "engine/canvas/Button.h"

namespace vx {

/// A button that flips between on and off, before its click event is raised.
class Toggle : public Button {
public:
    /// Shown only while it is on, and only while it is off.
    Ref<Object> onLook;
    Ref<Object> offLook;
    /// When set, one toggle at a time is on among those that name this object, which lies above them all.
    Ref<Object> group;
    /// Raised on every change, from code too.
    Callbacks<bool> onValueChanged;

    void Describe(Fields& f) override;
    void OnFilled(const Component*) override { Show(); }
    void OnPointerClick(const Pointer& pointer) override;
    bool IsHandled() const override { return Button::IsHandled() || onValueChanged.HasListeners(); }

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

private:
    void Show() const;

    bool _isOn = false;
};

}  // namespace vx
