#pragma once

namespace vx::ZKR {

/// One creature of a reserve or roster. The player's keeps its saved unique id, a trainer's creatures get 1 to 6, and a
/// wild one has WILD.
struct MonsterConfig {
    static constexpr int WILD = -1;

    int id = 0;
    int level = 0;
    int uniqueID = WILD;

    /// Every pair compares equal, so a stable sort keeps the order.
    int CompareTo(const MonsterConfig& /*other*/) const { return 0; }
};

}  // namespace vx::ZKR
