#pragma once

#include "engine/canvas/Control.h"

namespace vx {

class Image;
class RectTransform;

/// A number chosen by dragging from left to right. Without a handle it only shows its value.
class Slider : public Control {
public:
    /// Filled up to the value.
    Ref<Image> fill;
    /// Travels across its parent's rectangle.
    Ref<RectTransform> handle;
    bool wholeNumbers = false;
    /// Raised on every change, from code too.
    Callbacks<float> onValueChanged;

    Slider() { pressLook = PressLook::None; }
    void Describe(Fields& f) override;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetRange(float min, float max);

    bool DragsAtOnce() const override { return handle && Answers(); }
    bool IsHandled() const override { return !handle || onValueChanged.HasListeners(); }
    void OnDrag(const Pointer& pointer) override;

private:
    void OnCreate() override { Show(); }
    void Show() const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace vx
