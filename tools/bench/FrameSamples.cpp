/*
 * Times frames and sums them up. Both public ways to sample differ only in how they advance the
 * game, and hand that step to one private method that draws the frame and records its costs.
 */
#include "bench/FrameSamples.h"

#include <chrono>

#include "engine/render/Renderer.h"

namespace vx::bench {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1;
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(std::min(rank, samples.size() - 1));
    std::nth_element(samples.begin(), nth, samples.end());
    return *nth;
}

void FrameSamples::Sample(drive::Driver& driver) {
    Sample([&] { driver.Step(); });
}

void FrameSamples::Sample(drive::Driver& driver, const WindowEvent& event) {
    Sample([&] { driver.Send(event); });
}

void FrameSamples::Append(const FrameSamples& other) {
    _cpuMs.insert(_cpuMs.end(), other._cpuMs.begin(), other._cpuMs.end());
    _frameMs.insert(_frameMs.end(), other._frameMs.begin(), other._frameMs.end());
    // Counts are kept as peaks, so joining two cases takes the larger, not the sum.
    _draws = std::max(_draws, other._draws);
    _triangles = std::max(_triangles, other._triangles);
}

void FrameSamples::Sample(const std::function<void()>& step) {
    const double start = NowMs();
    step();
    const double stepped = NowMs();
    Renderer::DrawFrame();
    // Must come before the last clock reading, or the frame's time would leave out work still
    // pending.
    Renderer::Finish();
    const double finished = NowMs();

    const FrameStats& stats = Renderer::Stats();
    // The renderer reports seconds: a step of 4 ms and 0.002 s of preparing make 6 ms.
    _cpuMs.push_back(stepped - start + stats.cpuSeconds * 1000);
    _frameMs.push_back(finished - start);
    _draws = std::max(_draws, stats.draws);
    _triangles = std::max(_triangles, stats.triangles);
}

Json FrameSamples::Summary() const {
    const auto round = [](double ms) { return std::round(ms * 100) / 100; };
    return Json::Members{{"cpu_ms_p50", round(Percentile(_cpuMs, 0.5))},
                         {"cpu_ms_p99", round(Percentile(_cpuMs, 0.99))},
                         {"frame_ms_p50", round(Percentile(_frameMs, 0.5))},
                         {"draws", _draws},
                         {"triangles", _triangles}};
}

}  // namespace vx::bench
