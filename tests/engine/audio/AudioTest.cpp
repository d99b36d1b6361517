/*
 * Checks how long sounds play, what stops them, and whether they reach an audio device. Most tests
 * only count voices in the mixer; the last one has SDL write its output to a file and searches
 * that for sound.
 */
#include <chrono>
#include <thread>

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class AudioTest : public EngineTest {
protected:
    const Asset<AudioClip> beep{"audio/effects/countdown"};
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, VoicesLastByRealTimeAndStopWithTheirSourceOnly) {
    AudioSource& other = Object::Create("Other").Add<AudioSource>();
    other.clip = beep;
    other.loop = true;
    other.Play();
    other.Play();
    source.PlayOneShot(beep);
    source.PlayOneShot(beep);
    Time::SetScale(0);
    RunFor(beep->Length() - 0.05);
    // Two one-shots of the source overlap, while the second Play of the other source adds no
    // voice: 2 + 1 = 3. Game time stands still, so only real time can bring the one-shots to their
    // end.
    EXPECT_EQ(AudioMixer::Voices().size(), 3u);
    RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(beep);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioTest, AVoiceOutlastsAnyTimeInTheBackground) {
    source.PlayOneShot(beep);
    Step();
    AudioMixer::SetPaused(true);
    AudioMixer::SetPaused(false);
    // One frame of 60 seconds follows the pause, as after a return from the background. It must
    // not count as time played.
    engine->Step(60);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, BothGroupsReachTheDeviceAndNoDeviceIsOnlySilence) {
    const Path recording = temp.path / "heard.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto hears = [&] {
        // Only what is written after this size counts, so sound from an earlier round can't pass
        // for this one.
        const std::size_t before = ReadFile(recording).size();
        source.PlayOneShot(beep);
        Step();
        // The device writes in its own time, so the file is polled for up to 500 x 10 ms, or 5
        // seconds.
        for (int tries = 0; tries < 500; ++tries) {
            if (ReadFile(recording).find_first_not_of('\0', before) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    for (const AudioGroup group : {AudioGroup::Effects, AudioGroup::Music}) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        AudioMixer::OpenDevice();
        source.group = group;
        EXPECT_TRUE(hears());
        setenv("SDL_AUDIODRIVER", "none at all", 1);
        // No driver has this name, so opening fails, and the voice must still live on in the
        // mixer.
        AudioMixer::OpenDevice();
        source.PlayOneShot(beep);
        Step();
        EXPECT_TRUE(source.IsPlaying());
    }
    // The environment belongs to the whole process and would otherwise reach the tests that run
    // later.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace vx
