#pragma once

#include <vector>

#include "bake/audio/Recording.h"

namespace vx {
class Fields;
}

namespace vx::bake {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// One note of a sound effect. docs/content/audio.md explains the fields.
struct SoundLayer {
    Wave wave = Wave::Sine;
    float at = 0;
    float length = 0.2f;
    float volume = 1;
    float attack = 0.003f;
    float decay = 2;
    std::vector<float> pitch = {440};
    std::vector<float> filter;
    float resonance = 1;
    float rate = 0;
    float vibrato = 0;
    float tremolo = 0;
    std::vector<float> notes = {0};
    float every = 0.1f;

    void Describe(Fields& f);
};

/// Mixes the layers. A `size` above 1 makes the sound that much lower, and somewhat longer.
Recording Synthesize(const std::vector<SoundLayer>& layers, float size);

}  // namespace vx::bake
