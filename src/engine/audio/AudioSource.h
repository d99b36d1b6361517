#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace vx {

/// Plays one clip of its own, and any number of overlapping one-shots. Disabling it stops them all.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    AudioGroup group = AudioGroup::Effects;
    bool loop = false;
    bool playOnEnable = false;

    void Describe(Fields& f) override;

    /// Plays `clip` from its start, in place of the one playing.
    void Play();
    /// An empty clip plays nothing.
    void PlayOneShot(const Asset<AudioClip>& oneShot);
    /// Stops the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1; it also applies to what is already playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Voice> Start(const Asset<AudioClip>& what, bool repeat);

    float _volume = 1;
    std::shared_ptr<Voice> _own;
    std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace vx
