#pragma once

#include "base/Json.h"
#include "drive/Driver.h"

namespace vx::bench {

/// A double trainer battle in the first arena: the opening, both sends, and rounds of special strikes with their
/// effects, then the battle is left.
class BattleCase {
public:
    /// The game must be past the character creator and on the map.
    explicit BattleCase(drive::Driver& driver) : _driver(driver) {}

    /// The frames of the rounds, with `opening_ms`: the work of the opening beyond its scripted waits.
    Json Run();

private:
    drive::Driver& _driver;
};

}  // namespace vx::bench
