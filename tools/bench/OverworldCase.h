#pragma once

#include "base/Json.h"
#include "drive/Driver.h"

namespace vx::bench {

/// Walks a loop around the busiest part of each world, and loads each world's map once on the way.
class OverworldCase {
public:
    /// The game must be past the character creator.
    explicit OverworldCase(drive::Driver& driver) : _driver(driver) {}

    /// The figures of all worlds together, with those of each under `worlds`.
    Json Run();
    /// Of the slowest world to load, after Run.
    double SlowestMapLoadMs() const { return _slowestLoadMs; }

private:
    /// Builds the world's map apart from any journey, so that no fade is timed with it.
    double LoadMs(int world);
    void Travel(int world);
    /// The point of the world, on a coarse grid, from which the most is drawn.
    Vec2 FindBusiestPoint();
    /// Draws what the player sees from there; the answer grows with its cost.
    double CostOfView(Vec2 point);

    drive::Driver& _driver;
    double _slowestLoadMs = 0;
};

}  // namespace vx::bench
