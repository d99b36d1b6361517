/*
 * Turns one species row into stats, prices and evolution gates. Stage compares a level with the
 * two gate levels, and the bonus, the next gate and the evolution price all follow from it. Stat
 * adds that bonus to BaseStat, while MaxProgress and CanEvo build on Cost.
 */
#include "core/data/MonsterDataConfig.h"

#include "core/data/Element.h"
#include "core/data/Lookup.h"
#include "engine/fields/Fields.h"

namespace vx {

void MonsterDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("names", names);
    f.Add("type", type);
    f.Add("rarity", rarity);
    f.Add("passives", passives);
    f.Add("skills", skills);
    f.Add("evol1", evol1);
    f.Add("evol2", evol2);
    f.Add("foods", foods);
    f.Add("coins", coins);
    f.Add("atks", atks);
    f.Add("hps", hps);
    f.Add("speeds", speeds);
    f.Add("crits", crits);
    f.Add("descriptions", descriptions);
    f.Add("mana", mana);
}

int MonsterDataConfig::ElementIndex() const {
    return static_cast<int>(ParseEnum<Element>(type).value_or(Element::Grass));
}

// A gate level already belongs to the next stage: with gates at 15 and 30, level 14 gives 0, 15
// gives 1 and 30 gives 2.
int MonsterDataConfig::Stage(int level) const {
    if (level < EvoLevel1()) return 0;
    return level < EvoLevel2() ? 1 : 2;
}

// The two percentages add up and do not compound: 20 in evol1 and 30 in evol2 give 0.5 at stage 2,
// so a base of 50 becomes 75 in Stat.
float MonsterDataConfig::StageBonus(int level) const {
    const int stage = Stage(level);
    float bonus = 0;
    if (stage >= 1) bonus += static_cast<float>(evol1.at(BONUS_PERCENT)) / 100;
    if (stage >= 2) bonus += static_cast<float>(evol2.at(BONUS_PERCENT)) / 100;
    return bonus;
}

float MonsterDataConfig::BaseStat(int level, StatKind kind) const {
    switch (kind) {
        case StatKind::Attack: return Lookup(atks, level, "level");
        case StatKind::Health: return Lookup(hps, level, "level");
        case StatKind::Speed: return Lookup(speeds, level, "level");
        case StatKind::Crit: return Lookup(crits, level, "level");
    }
    return 0;
}

float MonsterDataConfig::Stat(int level, StatKind kind) const {
    const float value = BaseStat(level, kind);
    return static_cast<float>(RoundToInt(value + value * StageBonus(level)));
}

LevelCost MonsterDataConfig::Cost(int level) const {
    return {Lookup(foods, level, "level"), Lookup(coins, level, "level")};
}

int MonsterDataConfig::MaxProgress(int level) const {
    // Cost throws past the ends of the lists, hence the clamp: -1 reads level 0 and 300 reads
    // level 299.
    const LevelCost cost = Cost(std::clamp(level, 0, LEVEL_COUNT - 1));
    return cost.food >= 0 ? cost.food : cost.coin;
}

bool MonsterDataConfig::CanEvo(int level, int progress) const {
    // With a gate at 15 only level 14 can pass, and progress beyond the maximum does not count as
    // full.
    return (level + 1 == EvoLevel1() || level + 1 == EvoLevel2()) && progress == MaxProgress(level);
}

int MonsterDataConfig::EvoLevel(int level) const {
    // The array is built before it is indexed, so both gates are read at every stage and evol2
    // must have its gate level even for a creature at stage 0.
    return std::array{EvoLevel1(), EvoLevel2(), -1}[Stage(level)];
}

EvoCost MonsterDataConfig::NextEvoCost(int level) const {
    const int stage = Stage(level);
    return {stage == 0 ? evol1.at(COST) : 0, stage == 1 ? evol2.at(COST) : 0};
}

}  // namespace vx
