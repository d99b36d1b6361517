/*
 * Shapes samples in place and encodes them. FoldIntoLoop or Trim settles the length, Master then
 * sets the level, and Encode comes last because it relies on samples within -1 to 1. Master leaves
 * them within the ceiling.
 */
#include "bake/audio/Recording.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/audio/Workbench.h"
#include "base/Error.h"

namespace vx::bake {
namespace {

constexpr int LOUDNESS_WINDOW = Recording::RATE / 10;
constexpr double LOUD_PERCENTILE = 0.8;
constexpr float SILENT_BELOW_PEAK = 4e-3f;
/// Peaks are rounded from the knee up to the ceiling, which leaves room for the encoder's overshoot.
constexpr float KNEE = 0.55f;
constexpr float CEILING = 0.8f;

float Peak(const std::vector<float>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float peak, float s) { return std::max(peak, std::abs(s)); });
}

// Samples up to the knee pass unchanged; above it tanh bends them towards the ceiling without
// reaching it. A sample of 0.8 becomes 0.55 + 0.25 * tanh(1), about 0.74.
float Limit(float sample) {
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (CEILING - KNEE) * std::tanh(excess / (CEILING - KNEE)), sample);
}

}  // namespace

void Recording::FoldIntoLoop(double seconds) {
    // A whole number of frames, so that `i % length` below keeps each sample in its own channel.
    // It must not be 0. A tail longer than the loop wraps round more than once, and a recording
    // that is too short is filled up with silence.
    const std::size_t length = std::lround(seconds * RATE) * channels;
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Recording::Trim() {
    // Measured against the recording's own peak, about 48 dB below it, so quiet recordings are
    // trimmed like loud ones.
    const float silence = Peak(samples) * SILENT_BELOW_PEAK;
    while (!samples.empty() && std::abs(samples.back()) <= silence) samples.resize(samples.size() - channels);
}

void Recording::Master(float level) {
    const float peak = Peak(samples);
    // Also catches an empty recording, and keeps `1 / peak` below finite.
    Expect(peak > 0 && std::isfinite(peak), "it is silent");
    const std::size_t window = static_cast<std::size_t>(LOUDNESS_WINDOW) * channels;
    std::vector<float> powers(samples.size() / window + 1);
    for (std::size_t i = 0; i < samples.size(); ++i)
        powers[i / window] += samples[i] * samples[i] / static_cast<float>(window);
    // Loudness is taken from the window four fifths of the way up, so pauses and single bursts
    // hardly sway it: of 10 windows, it is the ninth quietest. If that one is silent, the division
    // below gives infinity and `1 / peak` decides the gain.
    std::ranges::sort(powers);
    const float loudness =
        std::sqrt(powers[static_cast<std::size_t>(LOUD_PERCENTILE * static_cast<double>(powers.size()))]);

    // A click is all peak: it stays quieter than asked rather than being flattened.
    const float gain = std::min(std::pow(10.0f, level / 20) / loudness, 1 / peak);
    for (float& sample : samples) sample = Limit(sample * gain);
}

std::string Recording::Encode() const {
    std::string pcm;
    for (const float sample : samples) {
        // Written as 16 bits, low byte first: 0.5 becomes 16384, or the bytes 00 40. Anything
        // beyond full scale would wrap round.
        const long value = std::lround(sample * INT16_MAX);
        pcm.push_back(static_cast<char>(value & 0xFF));
        pcm.push_back(static_cast<char>(value >> 8 & 0xFF));
    }
    const Workbench bench;
    WriteFile(bench.File("pcm"), pcm);
    // The fixed serial number keeps the encoder from choosing a random one, which would make the
    // file differ on each bake.
    bench.Run({"oggenc", "--quiet", "--raw", fmt::format("--raw-chan={}", channels), fmt::format("--raw-rate={}", RATE),
               "--quality=4", "--serial=1", "--output=" + bench.File("ogg"), bench.File("pcm")});
    return ReadFile(bench.File("ogg"));
}

}  // namespace vx::bake
