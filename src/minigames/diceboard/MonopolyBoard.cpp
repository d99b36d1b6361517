/*
 * Holds the rules of the dice board apart from its scene: reading the tables, capping a roll,
 * counting laps and levels, and granting rewards. The functions keep no state of their own;
 * progress is passed in as the event data, and rewards go straight into the user's save and bag.
 * Block rewards and milestones share the reward numbers, but timed equipment is counted in minutes
 * for a block and in hours for a milestone.
 */
#include "minigames/diceboard/MonopolyBoard.h"

#include <algorithm>
#include <array>

#include "base/Json.h"
#include "base/Log.h"
#include "core/save/SavedData.h"
#include "engine/fields/Codec.h"

namespace vx::MonopolyBoard {

namespace {

constexpr int FOOD = 100;
constexpr int COIN = 101;
constexpr int DIAMOND = 102;
constexpr int FIRST_ITEM = 103;
constexpr int LAST_ITEM = 108;
constexpr int FIRST_EQUIPMENT = 109;
constexpr int LAST_EQUIPMENT = 111;
/// Bag items of rewards 103 to 108: the three boxes, then the three balls.
constexpr std::array ITEMS{134, 135, 136, 70, 71, 72};
/// Equipment of rewards 109 to 111: the rod, the bicycle, the scooter.
constexpr std::array EQUIPMENT{0, 1, 2};
constexpr int SNOWDAY_COMFORT = 112;
constexpr int SNOWMOBILE = 113;
constexpr int WINTER_DARLING = 114;
constexpr int SNOWMOBILE_EQUIPMENT = 100;
constexpr int MINUTES_PER_HOUR = 60;

template <class Row>
std::vector<Row> ReadRows(std::string_view json) {
    return FromJson<std::vector<Row>>(Json::Parse(json));
}

void AddTimed(int equipment, int minutes) {
    // Zero minutes passes false along with an empty time span; other amounts pass true with their
    // length.
    BagData().AddEquipment(equipment, minutes != 0, TimeSpan::FromMinutes(minutes));
}

}  // namespace

int CapRoll(int face, int currentBlock) {
    // From three blocks before the end of the ring, faces 1 and 2 stay as thrown, and 3 to 6 all
    // become 3, which lands on the start. For a block within the ring the result is at least 1.
    return face > BLOCK_COUNT - 1 - currentBlock ? BLOCK_COUNT - currentBlock : face;
}

std::vector<MonopolyDataConfig> RowsOfLevel(std::span<const MonopolyDataConfig> rows, int level) {
    std::vector<MonopolyDataConfig> level_rows;
    for (const MonopolyDataConfig& row : rows) {
        if (row.round != level) continue;
        level_rows.push_back(row);
        // Rows of the level beyond a full ring are ignored. A level with too few rows gives a
        // shorter list, which the caller has to expect.
        if (std::ssize(level_rows) == BLOCK_COUNT) break;
    }
    return level_rows;
}

std::vector<MonopolyDataConfig> ReadRewards(std::string_view json) {
    return ReadRows<MonopolyDataConfig>(json);
}
std::vector<MonopolyRoundConfig> ReadRounds(std::string_view json) {
    return ReadRows<MonopolyRoundConfig>(json);
}
std::vector<MonopolyAchievementData> ReadMilestones(std::string_view json) {
    return ReadRows<MonopolyAchievementData>(json);
}

// Call once for each finished lap. The lap is counted first, so the comparison with the level's
// lap count includes it.
void EndLap(XmasEventDataRuntime& event, std::span<const MonopolyRoundConfig> rounds, int levelBound) {
    event.currentBlock = 0;
    ++event.roundCount;
    // Past the bound the laps go on counting but the level stays. At the bound itself it can still
    // rise once more.
    if (event.level > levelBound) return;
    // A level outside the table is logged and left alone, with the lap already counted, because
    // reading `rounds` there would be out of range.
    if (event.level < 0 || event.level >= std::ssize(rounds)) {
        Log::Error("the dice board has no lap count for level {}", event.level);
        return;
    }
    // With a count of 3, the first two laps return here; the third raises the level and starts
    // again from 0.
    if (event.roundCount < rounds[static_cast<std::size_t>(event.level)].count) return;
    ++event.level;
    event.roundCount = 0;
}

const MonopolyDataConfig& LandingReward(std::span<const MonopolyDataConfig> levelRows, int block) {
    // Landing on the start pays the last row of the level. The index isn't checked, so `levelRows`
    // needs all BLOCK_COUNT rows.
    return levelRows[static_cast<std::size_t>(block == 0 ? BLOCK_COUNT - 1 : block)];
}

void GrantBlockReward(int id, int quantity) {
    if (id == FOOD) return UserData().AddFood(quantity, "");
    if (id == COIN) return UserData().AddCoin(quantity, "");
    if (id == DIAMOND) return UserData().AddDiamond(quantity, "");
    // The offset from the first number picks the entry: reward 104 is entry 1, item 135.
    if (id >= FIRST_ITEM && id <= LAST_ITEM) return BagData().AddItem(ITEMS[id - FIRST_ITEM], quantity);
    if (id >= FIRST_EQUIPMENT && id <= LAST_EQUIPMENT) return AddTimed(EQUIPMENT[id - FIRST_EQUIPMENT], quantity);
    // What no range above has taken is the number of a monster.
    UserData().AddMonster(id, quantity, true);
}

// Grants the reward and returns the entry that the collection popup shows for it. Currencies have
// no bag number, so they go by -1, -2 and -3.
CollectRewardPopup::Item GrantMilestone(int item, int value) {
    using enum BagAssetType;
    switch (item) {
        case FOOD: UserData().AddFood(value, ""); return {false, -1, value, Food};
        case COIN: UserData().AddCoin(value, ""); return {false, -2, value, Coin};
        case DIAMOND: UserData().AddDiamond(value, ""); return {false, -3, value, Diamond};
        case SNOWDAY_COMFORT: BagData().AddEquipment(10); return {false, 10, 0, Equipment};
        case WINTER_DARLING: BagData().AddEquipment(11); return {false, 11, 0, Equipment};
        case SNOWMOBILE:
            // The value is in hours: 2 gives 120 minutes, both for the grant and for the entry
            // shown.
            AddTimed(SNOWMOBILE_EQUIPMENT, value * MINUTES_PER_HOUR);
            return {false, SNOWMOBILE_EQUIPMENT, value * MINUTES_PER_HOUR, Equipment};
        default: break;
    }
    if (item >= FIRST_ITEM && item <= LAST_ITEM) {
        const int bagItem = ITEMS[item - FIRST_ITEM];
        BagData().AddItem(bagItem, value);
        return {false, bagItem, value, Item};
    }
    if (item >= FIRST_EQUIPMENT && item <= LAST_EQUIPMENT) {
        const int equipment = EQUIPMENT[item - FIRST_EQUIPMENT];
        AddTimed(equipment, value * MINUTES_PER_HOUR);
        return {false, equipment, value * MINUTES_PER_HOUR, Equipment};
    }
    UserData().AddMonster(item, value, true);
    // Only the monster entry has its first field true; the other returns set it to false.
    return {true, item, value, Item};
}

bool HasUnclaimedMilestone(std::span<const MonopolyAchievementData> milestones, const XmasEventDataRuntime& event) {
    return std::ranges::any_of(milestones, [&event](const MonopolyAchievementData& milestone) {
        // Reached and not yet in the claimed list. Without milestones the answer is false.
        return milestone.Turn <= event.totalRoundCount &&
               std::ranges::find(event.achievementClaimed, milestone.Turn) == event.achievementClaimed.end();
    });
}

}  // namespace vx::MonopolyBoard
