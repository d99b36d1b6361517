/*
 * Turns scores and sound banks into .ogg files. A score is converted to MIDI, played into samples
 * by a software synthesizer, then folded into a loop or trimmed; a bank's sounds come from
 * Synthesize instead. All of them are then brought to a level by Master and encoded. Each external
 * tool works in a Workbench folder that is gone when the function returns.
 */
#include <cstring>

#include "bake/Rule.h"
#include "bake/audio/Midi.h"
#include "bake/audio/Synthesizer.h"
#include "bake/audio/Workbench.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr float MUSIC_LEVEL = -20;
constexpr float EFFECT_LEVEL = -17;
constexpr double SHORTEST_LOOP = 45;

struct Sound {
    std::vector<SoundLayer> layers;
    /// In dB against the other effects.
    float gain = 0;

    void Describe(Fields& f) {
        f.Require("layers", layers);
        f.Add("gain", gain);
    }
};

struct SoundBank {
    /// Each sound is made once for each entry, with that entry's ending on its name.
    std::map<std::string, float> sizes = {{"", 1.0f}};
    std::map<std::string, Sound> sounds;

    void Describe(Fields& f) {
        f.Add("sizes", sizes);
        f.Require("sounds", sounds);
    }
};

std::string ToMidi(const std::string& score) {
    const Workbench bench;
    WriteFile(bench.File("abc"), score);
    const std::string printed = bench.Run({"abc2midi", bench.File("abc"), "-o", bench.File("mid")});
    // The converter's text is searched as well as its exit status. npos is the largest value, so
    // the minimum is the earlier complaint, or npos if there is none.
    const std::size_t complaint = std::min(printed.find("Error"), printed.find("Warning"));
    if (complaint != std::string::npos)
        Fail("{}", printed.substr(complaint, printed.find('\n', complaint) - complaint));
    return ReadFile(bench.File("mid"));
}

Recording Perform(const std::string& midi) {
    Expect(std::filesystem::exists(SOUND_FONT), "the sound font {} is not installed", SOUND_FONT);
    const Workbench bench;
    WriteFile(bench.File("mid"), midi);
    bench.Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6", "-r",
               std::to_string(Recording::RATE), "-T", "raw", "-O", "float", "-F", bench.File("raw"), SOUND_FONT,
               bench.File("mid")});
    const std::string raw = ReadFile(bench.File("raw"));
    // Rounds down to whole stereo frames of 8 bytes: 20 bytes make 2 frames, so 4 samples, and the
    // last 4 bytes are dropped.
    Recording recording{.channels = 2, .samples = std::vector<float>(raw.size() / (2 * sizeof(float)) * 2)};
    std::memcpy(recording.samples.data(), raw.data(), recording.samples.size() * sizeof(float));
    return recording;
}

void BakeMusic(Job& job) {
    const std::string midi = ToMidi(job.Read(job.Source()));
    const double seconds = MidiLength(midi);
    // Checked before Perform, so that a score that is too short fails without being played.
    Expect(seconds >= SHORTEST_LOOP, "it repeats after {:.0f} s; music must last {} s", seconds, SHORTEST_LOOP);
    Recording recording = Perform(midi);
    // Notes ring on past the written end, so the recording is longer than `seconds`. Folding comes
    // before Master because the added tail can raise the peaks.
    recording.FoldIntoLoop(seconds);
    recording.Master(MUSIC_LEVEL);
    job.Write(job.Id() + ".ogg", recording.Encode());
}

void BakeJingle(Job& job) {
    Recording recording = Perform(ToMidi(job.Read(job.Source())));
    // Trimmed first, since silence at the end would count among the windows by which Master judges
    // loudness.
    recording.Trim();
    recording.Master(EFFECT_LEVEL);
    job.Write(job.Id() + ".ogg", recording.Encode());
}

// With the sizes "" and "_big", a sound "click" in ui.sounds.json becomes ui/click.ogg and
// ui/click_big.ogg. The gain is added in dB: -3 gives a level of -20.
void BakeSounds(Job& job) {
    const auto bank = FromJson<SoundBank>(job.ReadJson(job.Source()), {.strict = true});
    for (const auto& sound : bank.sounds) {
        for (const auto& size : bank.sizes) {
            At(sound.first, [&] {
                Recording recording = Synthesize(sound.second.layers, size.second);
                recording.Master(EFFECT_LEVEL + sound.second.gain);
                job.Write(fmt::format("{}/{}{}.ogg", job.Id(), sound.first, size.first), recording.Encode());
            });
        }
    }
}

// Must stay above `registered`: the constants of a file are initialised from top to bottom, and
// the rules copy this one.
const std::vector<std::string> CODE = {"tools/bake/audio"};
const bool registered = AddRule({".music.abc", BakeMusic, CODE}) && AddRule({".jingle.abc", BakeJingle, CODE}) &&
                        AddRule({".sounds.json", BakeSounds, CODE});

}  // namespace
}  // namespace vx::bake
