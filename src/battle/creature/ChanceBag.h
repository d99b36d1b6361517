#pragma once

namespace vx {

class Random;

/// Decides when a dodge or a critical hit comes: each run of `size` draws holds exactly one success, at a place
/// drawn anew for every run. The first draws of a battle may be refused, which the AI level sets.
struct ChanceBag {
    /// Draws in a run; 0 until it is filled.
    int size = 0;
    /// Draws taken from the current run.
    int count = 0;
    /// The place in the run that succeeds.
    int position = 0;
    /// Draws refused so far in this battle.
    int refused = 0;

    /// A new run for a chance in percent.
    void Fill(float rate, Random& random);
    /// Refuses until `minimum` draws have been refused.
    bool Draw(int minimum, Random& random);
};

}  // namespace vx
