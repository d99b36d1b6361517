/*
 * Keeps one quality level in a shared service and looks its features up in a table by that level.
 * Frame times gather until a spell is full, then their median moves the level by at most one step.
 * Both that path and a choice by hand go through SetLevel, so listeners hear of either.
 */
#include "engine/render/Quality.h"

#include <algorithm>

#include "engine/Service.h"

namespace vx {
namespace {

constexpr std::array<Quality::Features, Quality::HIGHEST + 1> LEVELS{{
    {.fineShading = false, .blendedMipmaps = false, .samples = 0, .castShadows = false},
    {.fineShading = true, .blendedMipmaps = false, .samples = 0, .castShadows = false},
    {.fineShading = true, .blendedMipmaps = true, .samples = 0, .castShadows = false},
    {.fineShading = true, .blendedMipmaps = true, .samples = 4, .castShadows = false},
    {.fineShading = true, .blendedMipmaps = true, .samples = 4, .castShadows = true},
}};

/// The chooser judges by the median of a spell of frames, so a stall while loading does not count.
constexpr double SPELL_SECONDS = 1;
// A spell needs both limits: at 5 frames a second it lasts 3 seconds, not one.
constexpr std::size_t SPELL_FRAMES = 15;
constexpr double SLOW_FRAME = 1.0 / 40;
// Medians between the two limits, such as 10 ms, leave the level alone.
constexpr double FAST_FRAME = 1.0 / 120;

}  // namespace

int Quality::Level() {
    return Service<Quality>()._level;
}

void Quality::SetLevel(int level) {
    Quality& self = Service<Quality>();
    level = std::clamp(level, LOWEST, HIGHEST);
    if (level == self._level) return;
    // Stored before the callbacks run, so a listener that asks for Current gets the new features.
    self._level = level;
    self._changed.Raise();
}

Callbacks<>& Quality::Changed() {
    return Service<Quality>()._changed;
}

const Quality::Features& Quality::Current() {
    return LEVELS[Level()];
}

void Quality::ReportFrame(double seconds) {
    Quality& self = Service<Quality>();
    self._frames.push_back(seconds);
    self._measured += seconds;
    if (self._measured < SPELL_SECONDS || self._frames.size() < SPELL_FRAMES) return;

    std::ranges::sort(self._frames);
    const double median = self._frames[self._frames.size() / 2];
    self._frames.clear();
    self._measured = 0;
    if (median > SLOW_FRAME) {
        // A slow level 4 lowers the ceiling to 3, and nothing here raises it again.
        self._ceiling = std::max(self._level - 1, LOWEST);
        SetLevel(self._ceiling);
    } else if (median < FAST_FRAME && self._level < self._ceiling) {
        SetLevel(self._level + 1);
    }
}

}  // namespace vx
