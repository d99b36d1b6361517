#pragma once

#include <cstdint>

#include "core/data/BagAssetType.h"

namespace vx {

class Fields;

/// One day of the login calendar, as the calendar's template gives it.
struct DailyRewardDataConfig {
    std::int16_t assetId = 0;
    BagAssetType bagAssetRewardType = BagAssetType::Item;
    int ammountOrExpiredMinutes = 0;

    void Describe(Fields& f);
};

struct DailyRewardDataRuntime {
    /// The days of the calendar claimed.
    std::int16_t reciveCount = 0;
    bool hasClaimedRewardToday = false;

    void Describe(Fields& f);
};

/// Only a part of the file format.
struct DailyQuestDataRuntime {
    void Describe(Fields&) {}
};

struct DailyDataRuntime {
    DailyRewardDataRuntime dailyRewardDataRuntime;
    DailyQuestDataRuntime dailyQuestDataRuntime;

    void Describe(Fields& f);
};

}  // namespace vx
