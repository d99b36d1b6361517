/*
 * Hands the saved completed and claimed flags of the holiday event to the panel's rows each time
 * the panel is enabled.
 */
#include "quest/driver/DailyQuestPanel.h"

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "minigames/diceboard/XmasDailyQuest.h"

namespace vx {

VX_REGISTER(DailyQuestPanel);

void DailyQuestPanel::Describe(Fields& f) {
    f.Require("xmasDailyQuest", xmasDailyQuest);
}

void DailyQuestPanel::Validate() const {
    // OnEnable indexes both lists with the same row number, so the count has to match exactly.
    Expect(xmasDailyQuest.size() == ROW_COUNT, "the daily quests need {} rows", ROW_COUNT);
}

void DailyQuestPanel::OnEnable() {
    const XmasEventDataRuntime& event = UserData().xmasEventData;
    // Each pair is completed, then claimed. Position alone ties a pair to its row, so reordering
    // either list would show one quest's state on another.
    const std::pair<bool, bool> flags[ROW_COUNT] = {
        {event.catchVornixCompleted, event.catchVornixClaimed},
        {event.upgradeVornixCompleted, event.upgradeVornixClaimed},
        {event.winTrainerBattleCompleted, event.winTrainerBattleClaimed},
        {event.winRPSCompleted, event.winRPSClaimed},
        {event.winSortCompleted, event.winSortClaimed},
        {event.hasClaimedDiceToday, event.dailyDiceClaimed},
    };
    for (int row = 0; row < ROW_COUNT; ++row) xmasDailyQuest.at(row)->InitQuest(flags[row].first, flags[row].second);
}

}  // namespace vx
