#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vx {

/// What a won race pays, by place: `prize1` for third place, `prize2` for second, `prize3` for first.
struct Reward {
    std::int16_t prize1 = 0;
    std::int16_t prize2 = 0;
    std::int16_t prize3 = 0;

    /// Nothing for a place outside 1..3.
    std::int16_t ForPlace(int place) const;
};

enum class RaceRewardCurrency { Diamond, Coin, Food };

/// The prize tables of the outro, keyed by the first track index (from 0) that a row applies to, in walking order.
struct MonsterRaceRewards {
    using Table = std::vector<std::pair<std::int16_t, Reward>>;

    static const Table DictionaryDiamond;
    static const Table DictionaryCoin;
    static const Table DictionaryApple;

    /// `level` counts the tracks won, the one just won included: every fifth pays diamonds, odd ones coins, the
    /// rest food.
    static RaceRewardCurrency CurrencyOf(int level);
    static const Table& TableOf(RaceRewardCurrency currency);
    /// The last row whose key is at most level - 1, walking in order and stopping at the first larger key. Level 0
    /// matches no row and pays nothing, which only a loss on the first track can ask for.
    static Reward RewardOf(int level);
};

}  // namespace vx
