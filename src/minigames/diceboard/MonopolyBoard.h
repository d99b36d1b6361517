#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "minigames/diceboard/MonopolyDataConfig.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

struct XmasEventDataRuntime;

/// The rules of the dice board that need no scene: the roll, the lap, which reward a landing pays, and the grants.
namespace MonopolyBoard {

inline constexpr int BLOCK_COUNT = 36;
/// The die, a counted item.
inline constexpr int DIE_ITEM = 200;
/// A lap raises the level only from a level at or below these, so manual laps reach 11 and auto laps 10.
inline constexpr int MANUAL_LEVEL_BOUND = 10;
inline constexpr int AUTO_LEVEL_BOUND = 9;
/// Reward ids from here on name species, except in milestones, where 112 to 114 are holiday equipment.
inline constexpr int FIRST_SPECIES_REWARD = 112;
inline constexpr int LAST_MILESTONE_REWARD = 114;

/// No roll carries the character past the start block: from `currentBlock` the face is at most 36 - `currentBlock`.
int CapRoll(int face, int currentBlock);

/// The first 36 rows of the level, in file order; fewer when the table lacks them.
std::vector<MonopolyDataConfig> RowsOfLevel(std::span<const MonopolyDataConfig> rows, int level);

/// Reads the three tables. A text that is no list of objects throws.
std::vector<MonopolyDataConfig> ReadRewards(std::string_view json);
std::vector<MonopolyRoundConfig> ReadRounds(std::string_view json);
std::vector<MonopolyAchievementData> ReadMilestones(std::string_view json);

/// Back on the start block: one more lap, and the next level once the laps of this one are done, unless the level
/// lies above `levelBound`. A level that the lap table lacks stays where it is.
void EndLap(XmasEventDataRuntime& event, std::span<const MonopolyRoundConfig> rounds, int levelBound);

/// What landing on `block` pays: its own row, or that of the last block for the start block, whose row is never paid.
const MonopolyDataConfig& LandingReward(std::span<const MonopolyDataConfig> levelRows, int block);

/// Grants a reward of a block or of the reward popup: equipment for `quantity` minutes, 0 for good.
void GrantBlockReward(int id, int quantity);

/// Grants a milestone, whose equipment lasts `value` hours, and gives the row that the reward popup shows of it.
CollectRewardPopup::Item GrantMilestone(int item, int value);

/// Whether a milestone has been reached and not yet claimed.
bool HasUnclaimedMilestone(std::span<const MonopolyAchievementData> milestones, const XmasEventDataRuntime& event);

}  // namespace MonopolyBoard
}  // namespace vx
