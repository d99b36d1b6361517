#pragma once

#include <functional>
#include <vector>

#include "base/Json.h"
#include "drive/Driver.h"

namespace vx::bench {

/// What frames of one case cost.
class FrameSamples {
public:
    /// Steps one frame, draws it into the window and waits until the driver has finished it.
    void Sample(drive::Driver& driver);
    /// The same for the frame that sees the event.
    void Sample(drive::Driver& driver, const WindowEvent& event);
    /// Takes in the frames of another case.
    void Append(const FrameSamples& other);

    /// `cpu_ms_p50`, `cpu_ms_p99`, `frame_ms_p50`, and the most `draws` and `triangles` of any frame.
    Json Summary() const;
    bool IsEmpty() const { return _cpuMs.empty(); }

private:
    void Sample(const std::function<void()>& step);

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
