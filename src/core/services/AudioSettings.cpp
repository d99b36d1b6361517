/*
 * Turns the positions of two sliders into decibel gains for the mixer's music and effects groups,
 * starting both at full volume.
 */
#include "core/services/AudioSettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Slider.h"
#include "engine/fields/Fields.h"

namespace vx {

/// -80 dB, which the mixer takes as silence.
constexpr float LEAST_VOLUME = 1e-4f;

VX_REGISTER(AudioSettings);

void AudioSettings::Describe(Fields& f) {
    f.Require("musicSlider", musicSlider);
    f.Require("sfxSlider", sfxSlider);
}

void AudioSettings::OnCreate() {
    const auto bind = [this](Slider& slider, AudioGroup group) {
        slider.SetValue(1);
        // A value of 1 gives 0 dB and 0.5 about -6 dB. 0 is raised to LEAST_VOLUME first, as its
        // logarithm would be minus infinity.
        slider.onValueChanged.Add(
            this, [group](float value) { AudioMixer::SetGain(group, 20 * std::log10(std::max(value, LEAST_VOLUME))); });
    };
    bind(*musicSlider, AudioGroup::Music);
    bind(*sfxSlider, AudioGroup::Effects);
}

}  // namespace vx
