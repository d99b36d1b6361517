#pragma once

#include "core/services/TimeCounter.h"
#include "engine/Time.h"

namespace vx {

/// Ticks ten times a second with the game seconds since the last tick, so that countdowns stop with the world.
class IngameTimeCounter : public TimeCounter<IngameTimeCounter, float> {
public:
    static constexpr float TIME_DELAY_COUNTER = 0.1f;

private:
    void OnUpdate() override { _timeCounter += Time::Delta(); }
    float TakeReading() override { return std::exchange(_timeCounter, 0); }

    float _timeCounter = 0;
};

}  // namespace vx
