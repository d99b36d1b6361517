/*
 * Turns the saved login record into a status for each card, and moves the record on when a card is
 * claimed. Init keeps a pointer to the record and hands the cards a callback into this tab; a
 * claim comes back through it to OnClaimedReward, which writes to that record. Both the record and
 * the tab must therefore outlive the cards' use of them.
 */
#include "progression/daily/DailyRewardTab.h"

#include <cmath>

#include "base/Error.h"
#include "core/save/DailyHandler.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "progression/daily/DailyRewardItemUI.h"

namespace vx {

VX_REGISTER(DailyRewardTab);

void DailyRewardTab::Describe(Fields& f) {
    f.Require("dailyRewardItemUIs", dailyRewardItemUIs);
    f.Require("dailyRewardDataConfigs", dailyRewardDataConfigs);
}

void DailyRewardTab::Validate() const {
    Expect(!dailyRewardItemUIs.empty(), "the calendar needs a card for each day");
    // With fewer rewards a card has none; with two cycles' worth the last day's claim shows the second row.
    Expect(dailyRewardDataConfigs.size() == dailyRewardItemUIs.size(),
           "the calendar needs a reward for each of its {} cards", dailyRewardItemUIs.size());
    for (const DailyRewardDataConfig& reward : dailyRewardDataConfigs) {
        Expect(reward.bagAssetRewardType != BagAssetType::Egg, "an egg is given as an Item");
        Expect(reward.bagAssetRewardType != BagAssetType::Equipment || reward.ammountOrExpiredMinutes > 0,
               "a piece of equipment is given for some minutes, never for good");
    }
}

void DailyRewardTab::OnEnable() {
    Init(DailyData().dailyRewardDataRuntime);
}

void DailyRewardTab::Init(DailyRewardDataRuntime& record) {
    _dailyRewardDataRuntime = &record;
    const int days = CycleLengthOfWeek();
    // The reset waits for a new day: with 7 cards and 7 claims, the full row stays claimed for the
    // rest of today, and the count goes back to 0 once hasClaimedRewardToday is false.
    if (record.reciveCount >= days && !record.hasClaimedRewardToday) record.reciveCount = 0;
    int start = static_cast<int>(std::floor(static_cast<float>(record.reciveCount) / static_cast<float>(days))) * days;
    // Steps back when the row would run past the list. With 7 rewards and 7 claims made today,
    // start is 7, and 7 + 6 reaches beyond index 6, so it becomes 0.
    if (start + days - 1 >= std::ssize(dailyRewardDataConfigs)) start -= days;
    for (int i = 0; i < days; ++i) {
        // With a count of 3, cards 0 to 2 are claimed and 4 onwards wait; card 3 can be claimed,
        // unless today's claim is already made.
        const DailyRewardItemStatus status = i < record.reciveCount ? DailyRewardItemStatus::Claimed
                                             : i > record.reciveCount || record.hasClaimedRewardToday
                                                 ? DailyRewardItemStatus::CannotClaim
                                                 : DailyRewardItemStatus::CanClaim;
        dailyRewardItemUIs[i]->Init(dailyRewardDataConfigs.at(start + i), status, start + i,
                                    [this] { OnClaimedReward(); });
    }
}

void DailyRewardTab::OnClaimedReward() {
    DailyRewardDataRuntime& record = *_dailyRewardDataRuntime;
    // The other cards need no refresh: the next one was built as not claimable, and this flag
    // keeps it so on a rebuild.
    record.hasClaimedRewardToday = true;
    record.reciveCount = static_cast<std::int16_t>(record.reciveCount + 1);
    // Cleared before the event is raised, so a listener that reads the flag sees the new value.
    OtherData().notifyDaily = false;
    DailyHandler::OnNotifyDailyChanged().Raise();
}

}  // namespace vx
