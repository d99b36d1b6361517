/*
 * Starts voices in the mixer and remembers them, so that it can stop them or change their volume
 * later. The voice of `clip` is in `_voices` like the one-shots, and `_own` points to it as well
 * so that Play can replace it alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AudioSource);

void AudioSource::Describe(Fields& f) {
    f.Add("clip", clip);
    f.Add("group", group);
    f.Add("loop", loop);
    f.Add("playOnEnable", playOnEnable);
    f.Add("volume", _volume);
    f.Operation("Play", this, &AudioSource::Play);
    f.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // Ends only the earlier playing of `clip`; one-shots go on.
    if (_own) _own->isOver = true;
    _own = Start(clip, loop);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot) {
    Start(oneShot, false);
}

std::shared_ptr<Voice> AudioSource::Start(const Asset<AudioClip>& what, bool repeat) {
    if (!what || !IsEnabled() || !IsActiveInHierarchy()) return nullptr;
    // Ended voices are cleared out here, so the list does not grow with every sound played.
    std::erase_if(_voices, [](const auto& voice) { return voice->isOver; });
    return _voices.emplace_back(AudioMixer::Play({what.Share(), group, repeat, _volume}));
}

void AudioSource::Stop() {
    // `_own` may stay set, since its voice is marked as over along with the rest.
    for (const auto& voice : std::exchange(_voices, {})) voice->isOver = true;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [](const auto& voice) { return !voice->isOver; });
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    // Each voice got its own copy of the volume when it started.
    for (const auto& voice : _voices) voice->volume = _volume;
}

}  // namespace vx
