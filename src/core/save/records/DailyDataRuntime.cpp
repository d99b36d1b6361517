/*
 * Gives the daily records their member names in the save file. The calendar's template entry is
 * described here too, but is not part of DailyDataRuntime.
 */
#include "core/save/records/DailyDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {

void DailyRewardDataConfig::Describe(Fields& f) {
    f.Add("assetId", assetId);
    f.Add("bagAssetRewardType", bagAssetRewardType);
    // The key's spelling is part of the format and has to match the existing text.
    f.Add("ammountOrExpiredMinutes", ammountOrExpiredMinutes);
}

void DailyRewardDataRuntime::Describe(Fields& f) {
    f.Add("reciveCount", reciveCount);
    f.Add("hasClaimedRewardToday", hasClaimedRewardToday);
}

void DailyDataRuntime::Describe(Fields& f) {
    f.Add("dailyRewardDataRuntime", dailyRewardDataRuntime);
    f.Add("dailyQuestDataRuntime", dailyQuestDataRuntime);
}

}  // namespace vx
