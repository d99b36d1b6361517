#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

class Fields;

enum class StatKind { Attack, Health, Speed, Crit };

/// The price of a level. A negative `food` means that it is paid in coins.
struct LevelCost {
    int food = 0;
    int coin = 0;
};

/// The price of an evolution.
struct EvoCost {
    int coin = 0;
    int diamond = 0;
};

/// One species: its row of the creature table and the formulas over it. Levels count from 0 and are shown plus one.
/// A formula throws for a level that the row lacks.
struct MonsterDataConfig {
    static constexpr int LEVEL_COUNT = 300;
    static constexpr int STAGE_COUNT = 3;
    /// The places in `evol1` and `evol2`.
    enum EvolutionEntry { GATE_LEVEL, BONUS_PERCENT, COST };

    int id = 0;
    /// By stage.
    std::vector<std::string> names;
    /// The name of its Element.
    std::string type;
    /// 0 for an ordinary species.
    std::uint8_t rarity = 0;
    std::vector<int> passives;
    std::vector<int> skills;
    std::vector<int> evol1;
    std::vector<int> evol2;
    /// These six go by level.
    std::vector<int> foods;
    std::vector<int> coins;
    std::vector<float> atks;
    std::vector<float> hps;
    std::vector<float> speeds;
    std::vector<float> crits;
    /// By stage.
    std::vector<std::string> descriptions;
    /// What its two skills cost.
    std::vector<float> mana;

    void Describe(Fields& f);

    /// The index of its Element; Grass for an unknown name.
    int ElementIndex() const;
    /// 0, 1 or 2.
    int Stage(int level) const;
    /// What the stage adds to every stat, as a fraction.
    float StageBonus(int level) const;
    /// The table's value, without the stage's bonus; 0 for an unknown kind.
    float BaseStat(int level, StatKind kind) const;
    /// With the bonus, rounded.
    float Stat(int level, StatKind kind) const;

    LevelCost Cost(int level) const;
    bool IsFoodCost(int level) const { return Cost(level).food >= 0; }
    /// The food or coins that fill a level, which is clamped to the table.
    int MaxProgress(int level) const;
    bool CanUpgrade(int level) const { return level < std::ssize(foods) - 1; }

    /// Whether a creature stands just before a gate with exactly full progress.
    bool CanEvo(int level, int progress) const;
    /// The level of the next evolution; -1 when none is left.
    int EvoLevel(int level) const;
    int EvoLevel1() const { return evol1.at(GATE_LEVEL); }
    int EvoLevel2() const { return evol2.at(GATE_LEVEL); }
    /// Coins for the first, diamonds for the second, then nothing.
    EvoCost NextEvoCost(int level) const;
};

}  // namespace vx
