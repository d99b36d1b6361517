/*
 * Checks the dice board's tables in two stages and writes their text on unchanged. BakeTable
 * chooses the table by its id, parses it with MonopolyBoard's own readers and tests what the table
 * alone can show: row counts, amounts and repeated milestones. CheckTable parses the baked text
 * again and tests the item ids against the species, which BakeTable cannot do yet. The initialiser
 * at the end registers both.
 */
#include <algorithm>
#include <set>

#include "bake/Rule.h"
#include "base/Error.h"
#include "core/data/AssetsSO.h"
#include "engine/assets/Asset.h"
#include "minigames/diceboard/MonopolyBoard.h"

namespace vx::bake {

namespace {

constexpr std::string_view REWARDS = "diceboard/rewards";
constexpr std::string_view LAPS = "diceboard/laps";
constexpr std::string_view MILESTONES = "diceboard/milestones";
/// Manual laps raise the level up to 11, so levels 0 to 11 need their blocks and levels 0 to 10 their laps.
constexpr int LEVELS = MonopolyBoard::MANUAL_LEVEL_BOUND + 2;
constexpr int MOST_LEVEL = 299;

// Both ends are included. The caller gives the last id, because milestones accept more fixed
// rewards than blocks do.
bool IsFixedReward(int id, int last) {
    return id >= 100 && id <= last;
}

// For a species the row's amount is the creature's level, so it has an upper bound as well, unlike
// the amount of a fixed reward.
void ExpectCreature(int id, int level, std::string_view where) {
    Expect(AssetsSO::Instance()->IsMonsterAsset(id), "{}: {} is neither a reward id nor a species", where, id);
    Expect(level >= 0 && level <= MOST_LEVEL, "{}: a creature's level runs from 0 to {}, not {}", where, MOST_LEVEL,
           level);
}

// The rows are read as the game reads them, so a text that the game could not read stops here.
void BakeTable(Job& job) {
    const std::string text = job.Read(job.Source());
    const std::string& id = job.Id();
    if (id == REWARDS) {
        const auto rows = MonopolyBoard::ReadRewards(text);
        for (int level = 0; level < LEVELS; ++level) {
            const auto count = std::ranges::count(rows, level, &MonopolyDataConfig::round);
            Expect(count == MonopolyBoard::BLOCK_COUNT, "level {} has {} rows, not one for each of the {} blocks",
                   level, count, MonopolyBoard::BLOCK_COUNT);
        }
        // Each level from 0 to 11 has its exact number of rows by now, so a larger total can only
        // come from rows whose round lies outside that range.
        Expect(std::ssize(rows) == std::ptrdiff_t{LEVELS} * MonopolyBoard::BLOCK_COUNT, "rows for levels beyond {}",
               LEVELS - 1);
        for (const MonopolyDataConfig& row : rows) {
            Expect(row.value >= 0, "level {}, block {}: a negative amount", row.round, row.block1);
        }
    } else if (id == LAPS) {
        const auto rows = MonopolyBoard::ReadRounds(text);
        // One row fewer than there are levels: with LEVELS at 12 that is 11 rows, for levels 0 to
        // 10. The highest level needs no laps, since none leads beyond it.
        Expect(std::ssize(rows) == LEVELS - 1, "the laps of levels 0 to {} are needed, in order", LEVELS - 2);
        for (const MonopolyRoundConfig& row : rows) Expect(row.count >= 1, "a level needs a lap at least");
    } else if (id == MILESTONES) {
        const auto rows = MonopolyBoard::ReadMilestones(text);
        std::set<int> turns;
        for (const MonopolyAchievementData& row : rows) {
            Expect(row.Turn > 0, "a milestone needs a roll at least");
            // The insertion fails when the number is already in the set, which finds duplicates
            // wherever they stand in the table.
            Expect(turns.insert(row.Turn).second, "two milestones at {} rolls: a claim is saved by its rolls",
                   row.Turn);
            Expect(row.Value >= 0, "{} rolls: a negative amount", row.Turn);
        }
    } else {
        // Any other id stops here, so nothing is written for a table that has no checks.
        Expect(false, "the dice board reads only {}, {} and {}", REWARDS, LAPS, MILESTONES);
    }
    // The parsed rows serve the checks only; the source text itself is what gets written.
    job.Write(id + std::string(TextAsset::EXTENSION), text);
}

// Species are known only once the registries are baked.
void CheckTable(const std::string& id) {
    // Other ids pass without a test, the laps among them, as their rows name no item to look up.
    if (id == REWARDS) {
        for (const MonopolyDataConfig& row : MonopolyBoard::ReadRewards(Asset<TextAsset>(id)->bytes)) {
            // The bound is one less than the first species reward because that id is no longer
            // fixed in a block. Ids from there to the last milestone reward are refused next, and
            // what remains, below 100 or above that range, must be a species.
            if (IsFixedReward(row.item, MonopolyBoard::FIRST_SPECIES_REWARD - 1)) continue;
            Expect(row.item < MonopolyBoard::FIRST_SPECIES_REWARD || row.item > MonopolyBoard::LAST_MILESTONE_REWARD,
                   "level {}, block {}: {} is holiday equipment only in milestones; a block reads it as a species",
                   row.round, row.block1, row.item);
            ExpectCreature(row.item, row.value, fmt::format("level {}, block {}", row.round, row.block1));
        }
    } else if (id == MILESTONES) {
        for (const MonopolyAchievementData& row : MonopolyBoard::ReadMilestones(Asset<TextAsset>(id)->bytes)) {
            // Here the fixed range runs on to the last milestone reward, so the equipment ids that
            // a block refuses are accepted.
            if (IsFixedReward(row.Item, MonopolyBoard::LAST_MILESTONE_REWARD)) continue;
            ExpectCreature(row.Item, row.Value, fmt::format("{} rolls", row.Turn));
        }
    }
}

const bool registered = AddRule({.suffix = ".board.json",
                                 .bake = BakeTable,
                                 .code = {"tools/bake/diceboard", "src/minigames/diceboard/MonopolyBoard.cpp",
                                          "src/minigames/diceboard/MonopolyDataConfig.cpp"}}) &&
                        AddCheck({".bytes", CheckTable});

}  // namespace

}  // namespace vx::bake
