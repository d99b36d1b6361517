/*
 * Reads the species files and turns each, with the rules that all share, into a row of the
 * creature table. ReadAllSpecies takes the id from the file's name before it calls Validate, whose
 * rules depend on that id. SpeciesRules::Row then resolves the names a species uses, samples the
 * curves level by level and validates the numbers that come out.
 */
#include "bake/tables/Species.h"

#include <set>

#include "bake/tables/Table.h"
#include "base/Format.h"
#include "core/data/Lookup.h"

namespace vx::bake {

namespace {

/// The dice board's rewards use these ids.
constexpr int FIRST_RESERVED_ID = 100;
// Both ends belong to the range: 99 and 115 are free, 100 and 114 are not.
constexpr int LAST_RESERVED_ID = 114;
/// A hit is a fraction of the attack and may be split in three; any less would deal nothing.
constexpr float LEAST_ATTACK = 20;
// CatalogueText joins the descriptions with it, and Validate refuses it inside one, so the joined
// text always splits into the same parts.
constexpr char STAGE_SEPARATOR = '@';
constexpr int FIRST_GATE_LEAST = 2;

const std::map<int, Element> STARTERS{{2, Element::Grass}, {10, Element::Fire}, {16, Element::Water}};
// Exactly these must state a rarity of 1. The others may leave it out, as it starts at 0.
const std::set<int> LEGENDARIES{22, 23, 24};

void ValidateGrowth(const MonsterDataConfig& row) {
    // A creature waits at a gate with the gate's number as its shown level, so a first gate of 1 would never be fed.
    Expect(FIRST_GATE_LEAST <= row.EvoLevel1() && row.EvoLevel1() < row.EvoLevel2() &&
               row.EvoLevel2() < MonsterDataConfig::LEVEL_COUNT,
           "growth: the gates must rise within levels {} to {}", FIRST_GATE_LEAST, MonsterDataConfig::LEVEL_COUNT - 1);
    Expect(row.evol1[MonsterDataConfig::COST] > 0 && row.evol2[MonsterDataConfig::COST] > 0,
           "growth: a free evolution can never be bought");
}

// The level counts from 0 and indexes the row's lists, so Row must have added this level's numbers
// before the call.
void ValidateLevel(const MonsterDataConfig& row, int level) {
    Expect(row.atks[level] >= LEAST_ATTACK, "level {}: attack is below {}", level, LEAST_ATTACK);
    Expect(row.hps[level] > 0 && row.speeds[level] > 0 && row.crits[level] > 0, "level {}: a stat is not above 0",
           level);
    Expect(row.MaxProgress(level) > 0, "level {}: it costs nothing", level);
}

}  // namespace

// A stat left out stays 0. In a species' adjust that changes nothing, while a role without attack
// would fail the least attack unless the species makes up for it.
void SpeciesStats::Describe(Fields& f) {
    f.Add("attack", attack);
    f.Add("health", health);
    f.Add("speed", speed);
    f.Add("crit", crit);
}

void Species::Stage::Describe(Fields& f) {
    f.Require("name", name);
    f.Require("description", description);
}

// The id and the source path are not fields, since ReadAllSpecies sets them from the file.
void Species::Describe(Fields& f) {
    f.Require("element", element);
    f.Add("rarity", rarity);
    f.Require("role", role);
    f.Add("adjust", adjust);
    f.Require("growth", growth);
    f.Require("passive", passive);
    f.Require("skills", skills);
    f.Require("mana", mana);
    f.Require("stages", stages);
}

void Species::Validate() const {
    Expect(id < FIRST_RESERVED_ID || id > LAST_RESERVED_ID, "ids {} to {} are reserved", FIRST_RESERVED_ID,
           LAST_RESERVED_ID);
    // The first test keeps at() from throwing for the many species that are not starters.
    Expect(!STARTERS.contains(id) || STARTERS.at(id) == element, "element: a starter's is fixed");
    Expect(rarity == (LEGENDARIES.contains(id) ? 1 : 0), "rarity: 1 for species {}, else 0",
           fmt::join(LEGENDARIES, ", "));
    Expect(std::ranges::min(mana) > 0, "mana: both costs must be above 0");
    for (const Stage& stage : stages) {
        Expect(!stage.name.empty() && !stage.description.empty(), "stages: each needs a name and a description");
        Expect(stage.description.find(STAGE_SEPARATOR) == std::string::npos, "stages: '{}' would split a description",
               STAGE_SEPARATOR);
    }
}

std::string Species::CatalogueText() const {
    return stages[0].description + STAGE_SEPARATOR + stages[1].description + STAGE_SEPARATOR + stages[2].description;
}

void SpeciesRules::Growth::Describe(Fields& f) {
    f.Require("evol1", evol1);
    f.Require("evol2", evol2);
}

void SpeciesRules::Describe(Fields& f) {
    f.Require("attack", attack);
    f.Require("health", health);
    f.Require("food", food);
    f.Require("coins", coins);
    f.Require("coinLevelEvery", coinLevelEvery);
    f.Require("roles", roles);
    f.Require("growths", growths);
    f.Require("passives", passives);
    f.Require("skills", skills);
}

// Works in two parts: first what holds for the species as a whole, then one entry per level in
// each list of numbers, so that all those lists have LEVEL_COUNT entries.
MonsterDataConfig SpeciesRules::Row(const Species& species) const {
    const Growth& growth = Lookup(growths, species.growth, "growth");
    MonsterDataConfig row{
        .id = species.id,
        .type = std::string(EnumName(species.element)),
        .rarity = static_cast<std::uint8_t>(species.rarity),
        .passives = {Lookup(passives, species.passive, "passive")},
        .evol1 = {growth.evol1.begin(), growth.evol1.end()},
        .evol2 = {growth.evol2.begin(), growth.evol2.end()},
        .mana = {species.mana.begin(), species.mana.end()},
    };
    ValidateGrowth(row);
    for (const std::string& skill : species.skills) row.skills.push_back(Lookup(skills, skill, "skill"));
    for (const Species::Stage& stage : species.stages) {
        row.names.push_back(stage.name);
        row.descriptions.push_back(stage.description);
    }

    const SpeciesStats& role = Lookup(roles, species.role, "role");
    // Takes a percentage of a number, with the role's and the species' percent added together and
    // not multiplied. A role of 110 and an adjust of 5 make 115 percent, so 250 gives 287.5, which
    // rounds to 288. By default a half goes to the even neighbour.
    const auto share = [&](int SpeciesStats::*stat, float whole) {
        return std::nearbyint(whole * static_cast<float>(role.*stat + species.adjust.*stat) / 100);
    };
    for (int level = 0; level < MonsterDataConfig::LEVEL_COUNT; ++level) {
        const auto at = static_cast<float>(level);
        // Index 0 is shown as level 1, and its step leads to level 2, hence the 2. With
        // coinLevelEvery at 5, index 3 gives (3 + 2) % 5 == 0, so the step to level 5 costs coins.
        // A value of 0 turns coin levels off, and testing it first avoids a division by zero.
        const bool isPaidInCoins = coinLevelEvery > 0 && (level + 2) % coinLevelEvery == 0;
        // A step has one price: food is -1 where coins are due, and coins are 0 where food is.
        row.foods.push_back(isPaidInCoins ? -1 : RoundToInt(food.Evaluate(at)));
        row.coins.push_back(isPaidInCoins ? RoundToInt(coins.Evaluate(at)) : 0);
        row.atks.push_back(share(&SpeciesStats::attack, attack.Evaluate(at)));
        row.hps.push_back(share(&SpeciesStats::health, health.Evaluate(at)));
        // Needs this level's attack and health in place, as it reads the last entries, already
        // adjusted and rounded. Attack 100 and health 400 give 200, of which a speed of 50 percent
        // is 100.
        const float power = std::sqrt(row.atks.back() * row.hps.back());
        row.speeds.push_back(share(&SpeciesStats::speed, power));
        row.crits.push_back(share(&SpeciesStats::crit, power));
        ValidateLevel(row, level);
    }
    return row;
}

std::vector<Species> ReadAllSpecies(Job& job) {
    std::vector<Species> all;
    std::set<std::string> names;
    for (const std::string& source : job.List("species", ".json")) {
        auto species = ReadSource<Species>(job, source);
        species.source = source;
        // A name that is not a number becomes -1, which the check below refuses.
        species.id = ParseNumber<int>(Path(source).stem().string()).value_or(-1);
        // Building the path again from the id catches other spellings: 7.json parses as 7 but
        // should read 07.json. Ids of three digits keep them all.
        At(source, [&] {
            Expect(species.id >= 0 && source == fmt::format("species/{:02}.json", species.id),
                   "name the file after its id, such as 07.json");
            species.Validate();
            for (const auto& stage : species.stages)
                Expect(names.insert(stage.name).second, "the name {} is taken", stage.name);
        });
        all.push_back(std::move(species));
    }
    std::ranges::sort(all, {}, &Species::id);
    return all;
}

}  // namespace vx::bake
