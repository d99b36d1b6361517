#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Keyframes.h"

namespace vx {

class Image;

/// A health bar whose fill jumps to a new share at once and whose shadow slides after it.
class MonsterHealthBar : public Component {
public:
    Ref<Image> fillBar;
    Ref<Image> shadowBar;
    float timeFill = 0.3f;
    float timeShadow = 0.5f;
    /// The fill's colour by the share of health left.
    Gradient barGradient;
    /// The share that the fill shows.
    float value = 1;

    void Describe(Fields& f) override;

    /// Fill and shadow at once.
    void Init(float _value);
    void SetValue(float _value);
    /// Lets the shadow catch up with the fill.
    void SetShadow();

private:
    void ShowFill();
};

}  // namespace vx
