#pragma once

#include <string>
#include <vector>

namespace vx::bake {

/// Interleaved samples on their way to becoming a clip.
struct Recording {
    static constexpr int RATE = 44100;

    int channels = 1;
    std::vector<float> samples;

    /// Cuts it to a length and adds what rang on past that to the start, so that it repeats without a seam.
    void FoldIntoLoop(double seconds);
    /// Drops the silence at the end.
    void Trim();
    /// Brings its louder passages to a level (in dB below full scale), rounding off any peak that would then clip.
    void Master(float level);
    /// As Ogg Vorbis.
    std::string Encode() const;
};

}  // namespace vx::bake
