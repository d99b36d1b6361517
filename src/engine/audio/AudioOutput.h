#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;

namespace vx {

/// The sound device. It streams one voice of the music group, the latest, and keeps the other clips decoded.
class AudioOutput {
public:
    /// Throws when there is no device.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Starts a voice that has not played yet, and sets its loudness from 0 to 1.
    void Sustain(const std::shared_ptr<Voice>& voice, float loudness);
    void Stop(const std::shared_ptr<Voice>& voice);
    void SetPaused(bool isPaused);

private:
    struct Stream;

    void StartStream(const std::shared_ptr<Voice>& voice, int volume);
    void StartChannel(const std::shared_ptr<Voice>& voice, int volume);

    std::unique_ptr<Stream> _stream;
    std::vector<std::shared_ptr<Voice>> _channels;
    std::map<std::shared_ptr<AudioClip>, std::shared_ptr<Mix_Chunk>> _decoded;
};

}  // namespace vx
