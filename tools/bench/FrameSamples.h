#pragma once

#include <vector>

#include "base/Json.h"
#include "drive/Driver.h"

namespace vx::bench {

/// What frames of one case cost.
class FrameSamples {
public:
    /// Steps one frame, draws it into the window and waits until the driver has finished it.
    void Sample(drive::Driver& driver);

    /// `cpu_ms_p50`, `cpu_ms_p99`, `frame_ms_p50`, and the most `draws` and `triangles` of any frame.
    Json Summary() const;
    bool IsEmpty() const { return _cpuMs.empty(); }

private:
    /// Updating the game and preparing its drawing, without the graphics driver's calls.
    std::vector<double> _cpuMs;
    /// The whole frame, drawn and finished.
    std::vector<double> _frameMs;
    int _draws = 0;
    int _triangles = 0;
};

/// The value below which that share of the samples lies, by the nearest rank.
double Percentile(std::vector<double> samples, double share);

/// Milliseconds of the steady clock since some start.
double NowMs();

}  // namespace vx::bench
