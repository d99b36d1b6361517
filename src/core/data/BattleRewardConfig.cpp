/*
 * Describes the rows of the battle reward tables and looks values up in them, by point range for a
 * payout and by world index for a multiplier.
 */
#include "core/data/BattleRewardConfig.h"

#include "engine/fields/Fields.h"

namespace vx {

void BattleRewardConfig::Describe(Fields& f) {
    // These capitalised keys are what the JSON rows use, unlike the lower-case members.
    f.Add("Point", point);
    f.Add("Food", food);
    f.Add("Coin", coin);
    f.Add("Diamond", diamond);
}

void BattleRewardBonusConfig::Describe(Fields& f) {
    f.Add("Map1", map1);
    f.Add("Map2", map2);
    f.Add("Map3", map3);
}

float BattleRewardBonusConfig::InWorld(int world) const {
    // The order fixes the meaning of the index: world 0 gives map1 and world 2 gives map3, while
    // -1 or 3 fails the range check and gives 1.
    const std::array bonuses{map1, map2, map3};
    return world >= 0 && world < std::ssize(bonuses) ? bonuses[world] : 1;
}

const BattleRewardConfig& FindBattleReward(const std::vector<BattleRewardConfig>& rows, float point) {
    Expect(!rows.empty(), "the battle reward table is empty");
    // Rows must ascend by point. With rows at 0, 10 and 30, a point of 10 or 29.5 gives the second
    // row and 30 gives the last. The result refers into `rows`, so the table must outlive it.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].point <= point && point < rows[i + 1].point) return rows[i];
    }
    return rows.back();
}

}  // namespace vx
