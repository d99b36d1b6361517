#pragma once

#include <vector>

namespace vx {

class Fields;

/// The holiday event: its six daily quests and the progress on the dice board.
struct XmasEventDataRuntime {
    /// Despite its name, the completion flag of the daily free dice.
    bool hasClaimedDiceToday = false;
    bool dailyDiceClaimed = false;
    bool catchVornixCompleted = false;
    bool upgradeVornixCompleted = false;
    bool winTrainerBattleCompleted = false;
    bool winRPSCompleted = false;
    bool winSortCompleted = false;
    bool catchVornixClaimed = false;
    bool upgradeVornixClaimed = false;
    bool winTrainerBattleClaimed = false;
    bool winRPSClaimed = false;
    bool winSortClaimed = false;

    int level = 0;
    /// Rolls made in the whole event.
    int totalRoundCount = 0;
    /// Laps completed at this level.
    int roundCount = 0;
    int currentBlock = 0;
    /// The roll counts of the milestones claimed.
    std::vector<int> achievementClaimed;

    /// Clears the daily quests and makes the free dice claimable. The board stays as it is.
    void ResetDailyData();
    /// The event never asks for a notification dot.
    bool HasNotify() const { return false; }

    void Describe(Fields& f);
};

}  // namespace vx
