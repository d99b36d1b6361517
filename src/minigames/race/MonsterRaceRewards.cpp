/*
 * Chooses what a race pays: the level picks a currency, the currency a table, the level again a
 * row, and the place one prize of that row. The tables are constant data shared by the lookups.
 */
#include "minigames/race/MonsterRaceRewards.h"

namespace vx {

std::int16_t Reward::ForPlace(int place) const {
    switch (place) {
        case 1: return prize3;
        case 2: return prize2;
        case 3: return prize1;
        default: return 0;
    }
}

const MonsterRaceRewards::Table MonsterRaceRewards::DictionaryDiamond{
    {0, {2, 4, 6}},     {20, {4, 6, 8}},     {40, {6, 8, 10}},    {60, {8, 10, 15}},
    {80, {10, 15, 20}}, {100, {15, 20, 25}}, {150, {20, 25, 30}}, {200, {25, 30, 35}},
};

const MonsterRaceRewards::Table MonsterRaceRewards::DictionaryCoin{
    {0, {10, 20, 30}},   {20, {20, 30, 40}},    {40, {30, 40, 50}},     {60, {40, 50, 75}},
    {80, {50, 75, 100}}, {100, {75, 100, 125}}, {150, {100, 125, 150}}, {200, {125, 150, 175}},
};

const MonsterRaceRewards::Table MonsterRaceRewards::DictionaryApple{
    {0, {20, 40, 60}},     {20, {40, 60, 80}},     {40, {60, 80, 100}},    {60, {80, 100, 150}},
    {80, {100, 150, 200}}, {100, {150, 200, 250}}, {150, {200, 250, 300}}, {200, {250, 300, 350}},
};

RaceRewardCurrency MonsterRaceRewards::CurrencyOf(int level) {
    // Tested first, so 5 and 15 pay diamonds although they are odd.
    if (level % 5 == 0) return RaceRewardCurrency::Diamond;
    return level % 2 != 0 ? RaceRewardCurrency::Coin : RaceRewardCurrency::Food;
}

const MonsterRaceRewards::Table& MonsterRaceRewards::TableOf(RaceRewardCurrency currency) {
    switch (currency) {
        case RaceRewardCurrency::Diamond: return DictionaryDiamond;
        case RaceRewardCurrency::Coin: return DictionaryCoin;
        case RaceRewardCurrency::Food: return DictionaryApple;
    }
    return DictionaryApple;
}

// Rows must be in rising key order, because the walk stops at the first key above level - 1. Level
// 42 is even, so food: keys 0, 20 and 40 pass, 60 stops, and first place gets 100.
Reward MonsterRaceRewards::RewardOf(int level) {
    Reward reward;
    for (const auto& [key, row] : TableOf(CurrencyOf(level))) {
        if (key > level - 1) break;
        reward = row;
    }
    return reward;
}

}  // namespace vx
