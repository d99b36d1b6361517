#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Image;

/// Fills an image up to a value from 0 to 1.
class ProgressBar : public Component {
public:
    Ref<Image> fill;
    /// Whether the fill glides to a new value instead of jumping. A hidden bar always jumps.
    bool animate = false;
    /// The real seconds that a glide takes.
    float seconds = 0.3f;

    void Describe(Fields& f) override;
    void OnFilled(const Component*) override;

    float Value() const { return _value; }
    void SetValue(float value);

private:
    void OnUpdate() override;
    void OnDisable() override;

    float _value = 0;
    float _speed = 0;
};

}  // namespace vx
