/*
 * Plays voices through SDL_mixer, music as one stream and effects on a fixed number of channels.
 * Sustain is called for a voice again and again: the first call starts it and later ones only set
 * its volume. A slot in `_channels` remembers the voice last started there, which is how later
 * calls find its channel.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Error.h"
#include "base/Log.h"
#include "engine/math/Math.h"

namespace vx {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 24;
constexpr int EVERY_CHANNEL = -1;
constexpr int FOREVER = -1;

SDL_RWops* Reader(const AudioClip& clip) {
    // Does not copy the bytes, so the clip must outlive whatever reads from it.
    return SDL_RWFromConstMem(clip.Encoded().data(), static_cast<int>(clip.Encoded().size()));
}

void ReportFailure(const AudioClip& clip) {
    Log::Error("cannot play {}: {}", clip.assetId, SDL_GetError());
}

}  // namespace

// Members are destroyed in reverse order, so the music is freed before the voice that keeps its
// encoded bytes alive.
struct AudioOutput::Stream {
    std::shared_ptr<Voice> voice;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

AudioOutput::AudioOutput() : _channels(CHANNELS) {
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) != 0) Fail("{}", SDL_GetError());
    Mix_AllocateChannels(CHANNELS);
}

AudioOutput::~AudioOutput() {
    // The music and the chunks must be freed while the mixer is still open.
    _stream.reset();
    _decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A voice whose stream or channel went to a later one matches no branch below, and the call does
// nothing.
void AudioOutput::Sustain(const std::shared_ptr<Voice>& voice, float loudness) {
    // Rounded up, so that the quietest setting is still heard.
    const int volume = CeilToInt(Clamp01(loudness) * MIX_MAX_VOLUME);
    if (voice->secondsPlayed == 0) {
        voice->group == AudioGroup::Music ? StartStream(voice, volume) : StartChannel(voice, volume);
    } else if (_stream && _stream->voice == voice) {
        Mix_VolumeMusic(volume);
    } else if (const auto channel = std::ranges::find(_channels, voice); channel != _channels.end()) {
        Mix_Volume(static_cast<int>(channel - _channels.begin()), volume);
    }
}

void AudioOutput::StartStream(const std::shared_ptr<Voice>& voice, int volume) {
    // Replacing the stream frees the earlier music, which also stops it. If loading fails the
    // music is null, and Mix_PlayMusic then reports the failure.
    _stream = std::make_unique<Stream>(Stream{voice, {Mix_LoadMUS_RW(Reader(*voice->clip), SDL_TRUE), Mix_FreeMusic}});
    Mix_VolumeMusic(volume);
    // Here 1 means one playing in all, whereas Mix_PlayChannel counts the repeats after the first
    // and so gets 0.
    if (Mix_PlayMusic(_stream->music.get(), voice->loop ? FOREVER : 1) != 0) ReportFailure(*voice->clip);
}

void AudioOutput::StartChannel(const std::shared_ptr<Voice>& voice, int volume) {
    // Each clip is decoded once, and the map keeps it alive until the device closes. After a
    // failure the entry stays null, so the next voice tries again.
    std::shared_ptr<Mix_Chunk>& chunk = _decoded[voice->clip];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(Reader(*voice->clip), SDL_TRUE), Mix_FreeChunk);
    if (!chunk) return ReportFailure(*voice->clip);

    int channel = Mix_GroupAvailable(EVERY_CHANNEL);
    // With all channels busy, the one that started longest ago is taken over.
    if (channel < 0) channel = std::max(Mix_GroupOldest(EVERY_CHANNEL), 0);
    // Forgets the voice that had the channel, so that stopping it later cannot halt the new one.
    _channels[channel] = voice;
    Mix_Volume(channel, volume);
    Mix_PlayChannel(channel, chunk.get(), voice->loop ? FOREVER : 0);
}

void AudioOutput::Stop(const std::shared_ptr<Voice>& voice) {
    if (_stream && _stream->voice == voice) _stream.reset();
    const auto channel = std::ranges::find(_channels, voice);
    if (channel != _channels.end()) Mix_HaltChannel(static_cast<int>(channel - _channels.begin()));
}

void AudioOutput::SetPaused(bool isPaused) {
    isPaused ? Mix_Pause(EVERY_CHANNEL) : Mix_Resume(EVERY_CHANNEL);
    isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace vx
