/*
 * Starts a new day of the holiday event by rebuilding the record from the few values that outlast
 * a day, and lists its fields.
 */
#include "core/save/records/XmasEventDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {

// Members not named here fall back to their defaults, which clears five completion flags and six
// claim flags. A new field that must survive the day has to be added, in the order of declaration.
// The old values are read before the assignment overwrites them.
void XmasEventDataRuntime::ResetDailyData() {
    *this = {.hasClaimedDiceToday = true,
             .level = level,
             .totalRoundCount = totalRoundCount,
             .roundCount = roundCount,
             .currentBlock = currentBlock,
             .achievementClaimed = achievementClaimed};
}

void XmasEventDataRuntime::Describe(Fields& f) {
    f.Add("hasClaimedDiceToday", hasClaimedDiceToday);
    f.Add("dailyDiceClaimed", dailyDiceClaimed);
    f.Add("catchVornixCompleted", catchVornixCompleted);
    f.Add("upgradeVornixCompleted", upgradeVornixCompleted);
    f.Add("winTrainerBattleCompleted", winTrainerBattleCompleted);
    f.Add("winRPSCompleted", winRPSCompleted);
    f.Add("winSortCompleted", winSortCompleted);
    f.Add("catchVornixClaimed", catchVornixClaimed);
    f.Add("upgradeVornixClaimed", upgradeVornixClaimed);
    f.Add("winTrainerBattleClaimed", winTrainerBattleClaimed);
    f.Add("winRPSClaimed", winRPSClaimed);
    f.Add("winSortClaimed", winSortClaimed);
    f.Add("level", level);
    f.Add("totalRoundCount", totalRoundCount);
    f.Add("roundCount", roundCount);
    f.Add("currentBlock", currentBlock);
    f.Add("achievementClaimed", achievementClaimed);
}

}  // namespace vx
