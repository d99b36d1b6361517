#pragma once

namespace vx {

class Fields;

/// One creature that the player owns.
struct UserMonsterDataRuntime {
    /// The species.
    int id = 0;
    /// From 0; shown plus one.
    int level = 0;
    int uniqueID = 0;
    /// Food or coins fed towards the next level.
    int progress = 0;

    /// The progress that the next level needs.
    int MaxProgress() const;
    /// Whether the next level is paid in food rather than coins.
    bool IsFoodCost() const;
    /// It stands at an evolution gate with its progress exactly full.
    bool CanEvo() const;
    /// It is below its species' last level.
    bool CanUpgrade() const;
    /// The evolution stage: 0, 1 or 2.
    int Stage() const;
    /// The level of its next evolution, or -1 when none is left.
    int EvoLevel() const;
    /// The level of its species' first evolution.
    int EvoLevel1() const;

    void Describe(Fields& f);
};

}  // namespace vx
