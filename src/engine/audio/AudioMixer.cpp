/*
 * Keeps the list of voices and ages them once a frame, in the Destruction phase. Play only adds a
 * voice; the next run that is not paused hands it to the device, if there is one. Callers share
 * the voice objects, so a change of volume or `isOver` takes effect in that run as well.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioOutput.h"

namespace vx {
namespace {

constexpr float SILENCE = -80;
/// The first frame after a pause is as long as the pause, during which nothing has played.
constexpr float LONGEST_FRAME = 0.1f;

}  // namespace

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenDevice() {
    auto& output = Service<AudioMixer>()._output;
    // Closes the old device before a new one is opened.
    output.reset();
    try {
        output = std::make_unique<AudioOutput>();
    } catch (const Error& error) {
        Log::Warning("playing without sound: {}", error.what());
    }
}

void AudioMixer::SetPaused(bool isPaused) {
    AudioMixer& mixer = Service<AudioMixer>();
    mixer._isPaused = isPaused;
    if (mixer._output) mixer._output->SetPaused(isPaused);
}

void AudioMixer::SetGain(AudioGroup group, float decibels) {
    Service<AudioMixer>()._gains.at(static_cast<int>(group)) = decibels > SILENCE ? decibels : SILENCE;
}

float AudioMixer::Gain(AudioGroup group) {
    return Service<AudioMixer>()._gains.at(static_cast<int>(group));
}

std::shared_ptr<Voice> AudioMixer::Play(Voice voice) {
    return Service<AudioMixer>()._voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

float AudioMixer::Loudness(const Voice& voice) const {
    const float gain = _gains[static_cast<int>(voice.group)];
    // 20 dB less is a tenth of the amplitude: a volume of 0.5 at -20 dB gives 0.05. At the floor
    // the result is exactly 0, which the power alone would not reach.
    return gain > SILENCE ? voice.volume * std::pow(10.0f, gain / 20) : 0;
}

void AudioMixer::Run(Phase phase) {
    if (phase != Phase::Destruction || _isPaused) return;
    std::erase_if(_voices, [&](const std::shared_ptr<Voice>& voice) {
        // Read before the voice ages, so Stop is called only for voices ended from outside. One
        // that reaches its end below is dropped without it.
        const bool wasStopped = voice->isOver;
        // Must come before the time is added, because Sustain knows a new voice by its
        // `secondsPlayed` of 0.
        if (_output) wasStopped ? _output->Stop(voice) : _output->Sustain(voice, Loudness(*voice));
        voice->secondsPlayed += std::min(Time::RealDelta(), LONGEST_FRAME);
        voice->isOver |= !voice->loop && voice->secondsPlayed >= voice->clip->Length();
        return voice->isOver;
    });
}

}  // namespace vx
