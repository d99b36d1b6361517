#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Slider;

/// Binds two sliders straight to the mixer. Unlike AudioManager it stores nothing, and 0 is silence.
class AudioSettings : public Component {
public:
    Ref<Slider> musicSlider;
    Ref<Slider> sfxSlider;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
};

}  // namespace vx
