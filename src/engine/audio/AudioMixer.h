#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/audio/AudioClip.h"

namespace vx {

class AudioOutput;

enum class AudioGroup { Music, Effects };

/// One playing of a clip. It lasts by the engine's real time, so the game behaves the same with or without a device.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    AudioGroup group = AudioGroup::Effects;
    bool loop = false;
    float volume = 1;
    float secondsPlayed = 0;
    bool isOver = false;
};

/// Mixes the voices into two groups and, once a device is open, sends them to it.
class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();

    /// Called by the frame loop of the real game. Without a usable device it says so once and the game is silent.
    static void OpenDevice();
    /// Holds or continues everything that is playing.
    static void SetPaused(bool isPaused);

    /// 0 dB leaves a group as it is; -80 dB and below is silence.
    static void SetGain(AudioGroup group, float decibels);
    static float Gain(AudioGroup group);

    /// The caller may keep the voice to change its volume or to end it by setting `isOver`.
    static std::shared_ptr<Voice> Play(Voice voice);
    static const std::vector<std::shared_ptr<Voice>>& Voices() { return Service<AudioMixer>()._voices; }

    void Run(Phase phase);

private:
    float Loudness(const Voice& voice) const;

    std::vector<std::shared_ptr<Voice>> _voices;
    std::array<float, 2> _gains{};
    std::unique_ptr<AudioOutput> _output;
    bool _isPaused = false;
};

}  // namespace vx
