#pragma once

namespace vx {

class Fields;

/// One reward of the board: the k-th row of a level fills block k.
struct MonopolyDataConfig {
    /// The level that the row belongs to.
    int round = 0;
    /// Written by the tables, read by nothing.
    int block1 = 0;
    /// The reward id of the board's reward table.
    int item = 0;
    /// The amount, the minutes of a timed piece or the creature's level.
    int value = 0;

    void Describe(Fields& f);
};

/// The laps that leave one level; the list is read by position.
struct MonopolyRoundConfig {
    int roundID = 0;
    int count = 0;

    void Describe(Fields& f);
};

/// A milestone of the rolls of the whole event. Its roll count is also the key under which its claim is saved.
struct MonopolyAchievementData {
    int Turn = 0;
    int Item = 0;
    /// An amount, the hours of a timed piece or the creature's level.
    int Value = 0;

    void Describe(Fields& f);
};

}  // namespace vx
