/*
 * Builds a sound effect as one channel of samples. Synthesize checks each layer and calls AddNote
 * for each of its notes. For every sample, AddNote finds the pitch with Glide, makes the wave with
 * Oscillate, filters it if the layer has a filter, shapes its volume and adds it to the mix.
 * Nothing limits the sum, so the result may exceed full scale until it is mastered.
 */
#include "bake/audio/Synthesizer.h"

#include "engine/fields/Fields.h"
#include "engine/math/Random.h"

namespace vx::bake {
namespace {

constexpr float STEP = 1.0f / Recording::RATE;
constexpr float LONGEST_SOUND = 10;
/// The overtone that makes a bell lies between the harmonics.
constexpr float BELL_OVERTONE = 2.76f;

/// A list of frequencies as a glide through them, even in pitch.
float Glide(const std::vector<float>& stops, float progress) {
    // The stops are spaced evenly over the note, and there must be at least one, above 0. Halfway
    // through {200, 800} the result is 200 * 4^0.5 = 400, the middle by ear, not 500.
    const float position = progress * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const float next = stops[std::min(index + 1, stops.size() - 1)];
    return stops[index] * std::pow(next / stops[index], position - static_cast<float>(index));
}

/// A falling ramp whose jump is smoothed over one sample each way, so that high notes do not alias.
float Saw(double cycles, float cyclesPerSample) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    // Both corrections are 0 except within one sample of the jump. There they draw the two sides
    // together until they meet at 0.
    const float after = std::max(1 - phase / cyclesPerSample, 0.0f);
    const float before = std::max(1 - (1 - phase) / cyclesPerSample, 0.0f);
    return 1 - 2 * phase - after * after + before * before;
}

float Sine(double cycles) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
}

float Oscillate(Wave wave, double cycles, float cyclesPerSample, float progress, Random& noise) {
    switch (wave) {
        case Wave::Sine: return Sine(cycles);
        // The arcsine of a sine is a straight zigzag between -PI/2 and PI/2, scaled here to -1 to
        // 1.
        case Wave::Triangle: return std::asin(Sine(cycles)) * 2 / PI;
        // Two ramps half a cycle apart differ by a constant that changes sign every half cycle,
        // which makes a square that inherits the smoothed jumps.
        case Wave::Square: return (Saw(cycles, cyclesPerSample) - Saw(cycles + 0.5, cyclesPerSample)) * 0.6f;
        case Wave::Saw: return Saw(cycles, cyclesPerSample);
        case Wave::Bell:
            // The overtone dies away sooner than the note: halfway through, its share has fallen
            // from 0.4 to 0.05.
            return Sine(cycles) * 0.8f + Sine(cycles * BELL_OVERTONE) * 0.4f * std::pow(1 - progress, 3.0f);
        case Wave::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

/// A resonant low-pass filter that stays stable while its cut-off moves.
class LowPass {
public:
    float Apply(float input, float cutoff, float resonance) {
        // tan grows without bound at half the sample rate, so the cut-off is held to 0.45 of it,
        // which is 19845 Hz.
        const float g = std::tan(PI * std::min(cutoff * STEP, 0.45f));
        // Solves for the band and low outputs of this same sample together. The two fields carry
        // the state to the next sample, so each note needs a filter of its own.
        const float band = (_band + g * (input - _low)) / (1 + g * (g + 1 / resonance));
        const float low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return low;
    }

private:
    float _band = 0;
    float _low = 0;
};

// A size of 4 makes the note two octaves lower but only twice as long. Twelve semitones double the
// pitch.
void AddNote(std::vector<float>& mix, const SoundLayer& layer, float start, float semitones, float size) {
    const float slowness = std::sqrt(size);
    const float height = std::exp2(semitones / 12) / size;
    // Comes before the mix is resized, so a mistyped time cannot make it huge.
    Expect((start + layer.length) * slowness <= LONGEST_SOUND, "it lasts longer than {} s", LONGEST_SOUND);
    const auto first = static_cast<std::size_t>(start * slowness / STEP);
    const auto count = static_cast<std::size_t>(layer.length * slowness / STEP);
    // Only ever grows, so notes may overlap and come in any order.
    mix.resize(std::max(mix.size(), first + count));

    // Seeded by the starting sample, so the same source gives the same noise on every bake.
    Random noise(first);
    LowPass filter;
    double cycles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * STEP;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const float wobble = Sine(time * layer.rate);
        const float cyclesPerSample =
            Glide(layer.pitch, progress) * height * std::exp2(wobble * layer.vibrato / 12) * STEP;
        float sample = Oscillate(layer.wave, cycles, cyclesPerSample, progress, noise);
        // The phase is summed up rather than computed from the time, so a moving pitch bends the
        // wave without making it jump.
        cycles += cyclesPerSample;
        if (!layer.filter.empty())
            sample = filter.Apply(sample, Glide(layer.filter, progress) / slowness, layer.resonance);
        // A straight rise over the attack times a fall to the end: with a decay of 2, a quarter is
        // left halfway through.
        const float envelope = std::min(time / layer.attack, 1.0f) * std::pow(1 - progress, layer.decay);
        // The wobble runs from -1 to 1, so a tremolo of 0.5 swings the volume between half and
        // full.
        mix[first + i] += sample * envelope * layer.volume * (1 - layer.tremolo * (1 - wobble) / 2);
    }
}

}  // namespace

void SoundLayer::Describe(Fields& f) {
    f.Add("wave", wave);
    f.Add("at", at);
    f.Add("length", length);
    f.Add("volume", volume);
    f.Add("attack", attack);
    f.Add("decay", decay);
    f.Add("pitch", pitch);
    f.Add("filter", filter);
    f.Add("resonance", resonance);
    f.Add("rate", rate);
    f.Add("vibrato", vibrato);
    f.Add("tremolo", tremolo);
    f.Add("notes", notes);
    f.Add("every", every);
}

Recording Synthesize(const std::vector<SoundLayer>& layers, float size) {
    Recording recording;
    for (const SoundLayer& layer : layers) {
        // AddNote divides by the size, attack and resonance, and Glide needs a stop to start from.
        Expect(!layer.pitch.empty() && std::min({size, layer.length, layer.attack, layer.resonance}) > 0 &&
                   std::min(layer.at, layer.every) >= 0,
               "a layer needs a pitch, and times and a resonance above 0");
        // With `at` 0.1 and `every` 0.2, three notes start at 0.1, 0.3 and 0.5 s, before the size
        // stretches them.
        float start = layer.at;
        for (const float semitones : layer.notes) {
            AddNote(recording.samples, layer, start, semitones, size);
            start += layer.every;
        }
    }
    return recording;
}

}  // namespace vx::bake
