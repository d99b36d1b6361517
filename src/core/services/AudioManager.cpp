/*
 * Plays music and effects through two sources and controls loudness in two separate places. The
 * player's settings set the gain of a mixer group, while fades change the volume of the music
 * source, so neither overwrites the other. Starting a new track leaves that volume as it was.
 */
#include "core/services/AudioManager.h"

#include "core/data/AssetsSO.h"
#include "core/data/Lookup.h"
#include "core/services/PlayerPrefsManager.h"
#include "core/template/Timer.h"
#include "engine/audio/AudioSource.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float QUIETEST_DECIBELS = -40;
constexpr float PREPARE_DELAY = 0.25f;

VX_REGISTER(AudioManager);

const AudioAssetSO& AudioManager::Clips() {
    return *AssetsSO::Instance()->audioAssetSO;
}

void AudioManager::Describe(Fields& f) {
    f.Require("audioSourceBG", audioSourceBG);
    f.Require("audioSourceSFX", audioSourceSFX);
}

void AudioManager::OnStart() {
    SetMusicVolumn(PlayerPrefsManager::Music());
    SetSFXVolumn(PlayerPrefsManager::SoundFX());
}

void AudioManager::SetMusicVolumn(float value) {
    // The scale is linear in decibels: 0.5 gives -20 dB and 1 gives 0 dB.
    AudioMixer::SetGain(AudioGroup::Music, Lerp(QUIETEST_DECIBELS, 0.0f, value));
    PlayerPrefsManager::SetMusic(value);
}

void AudioManager::SetSFXVolumn(float value) {
    AudioMixer::SetGain(AudioGroup::Effects, Lerp(QUIETEST_DECIBELS, 0.0f, value));
    PlayerPrefsManager::SetSoundFX(value);
}

void AudioManager::TweeningBGMusicVolumn(float volumn, float time) {
    AudioSource& source = *audioSourceBG;
    // Ends the earlier fade first, so that two never write the same volume; the new one starts
    // from the level reached.
    Tweens::Kill(source);
    Tweens::Value(source, source.Volume(), volumn, time, [&source](float now) {
        source.SetVolume(now);
    }).SetEase(Ease::InSine);
}

void AudioManager::SetBGMusicVolumn(float volumn) {
    // A fade still running would overwrite the volume set below.
    Tweens::Kill(*audioSourceBG);
    audioSourceBG->SetVolume(volumn);
}

void AudioManager::PlayMusicBG(const Asset<AudioClip>& clip) {
    audioSourceBG->clip = clip;
    audioSourceBG->Play();
}

void AudioManager::PlayMainMusicBG(int world) {
    PlayMusicBG(Lookup(Clips().mainMapAudioClipAssets, world, "music for world"));
}

void AudioManager::PlayBattleMusicBG(MusicType type) {
    if (type == MusicType::Normal) PlayMusicBG(Clips().battleMusicAudioClipAsset);
    if (type == MusicType::Gym) PlayMusicBG(Clips().gymBattleAudioClipAsset);
}

void AudioManager::PlayPickupMusicBG(MusicType type) {
    if (type == MusicType::Normal) PlayMusicBG(Clips().battlePickupAudioClipAsset);
    if (type == MusicType::Gym) PlayMusicBG(Clips().gymPickupAudioClipAsset);
}

void AudioManager::PlayPrepareBattleMusic(MusicType type) {
    // Captures type by value, since it runs after this method has returned.
    const auto play = [this, type] {
        if (type == MusicType::Normal) PlaySoundSFX(Clips().battlePrepareAudioClipAsset);
        if (type == MusicType::Gym) PlaySoundSFX(Clips().gymPrepareAudioClipAsset);
        // Also reached for a tournament, which has no jingle. The track stays silent until one of
        // the two volume methods raises it again.
        audioSourceBG->SetVolume(0);
    };
    Timer::Schedule(this, PREPARE_DELAY, play, true);
}

void AudioManager::PlaySoundSFX(const Asset<AudioClip>& clip) {
    audioSourceSFX->PlayOneShot(clip);
}

void AudioManager::StopSoundSFX() {
    audioSourceSFX->Stop();
}

}  // namespace vx
