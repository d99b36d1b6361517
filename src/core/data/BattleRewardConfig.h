#pragma once

#include <vector>

namespace vx {

class Fields;

/// What a battle pays from `point` up to the next row's. Its point is the sum of the enemies' levels as shown.
struct BattleRewardConfig {
    float point = 0;
    int food = 0;
    int coin = 0;
    int diamond = 0;

    void Describe(Fields& f);
};

/// What rewards are multiplied by in the first three worlds. There is a row for each starter.
struct BattleRewardBonusConfig {
    float map1 = 0;
    float map2 = 0;
    float map3 = 0;

    void Describe(Fields& f);
    /// 1 in any other world.
    float InWorld(int world) const;
};

/// The row that a point falls in, or else the last. Throws for an empty table.
const BattleRewardConfig& FindBattleReward(const std::vector<BattleRewardConfig>& rows, float point);

}  // namespace vx
