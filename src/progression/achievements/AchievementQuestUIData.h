#pragma once

#include <memory>
#include <vector>

#include "core/data/AchievementDataConfig.h"
#include "core/save/records/AchievementListDataRuntime.h"

namespace vx {

/// One row of the achievement list: an achievement, its progress and the tier last read.
class AchievementQuestUIData {
public:
    int index = 0;
    const AchievementDataConfig* dataConfig = nullptr;
    std::shared_ptr<AchievementDataRuntime> dataRuntime;
    /// The current tier as it was when last read, so that a row just claimed still answers for the tier it paid.
    AchievementQuestDataConfig questDataConfig;

    AchievementQuestUIData(int index, const AchievementDataConfig& config,
                           std::shared_ptr<AchievementDataRuntime> progress);

    /// Reads the current tier again.
    const AchievementQuestDataConfig& GetAchievementQuestDataConfig();

    bool HaveCompleteCurrentQuest() const { return dataRuntime->completion >= questDataConfig.completeValue; }
    bool HaveClaimAllRewardQuest() const { return dataRuntime->reciveReward >= std::ssize(dataConfig->questConfigs); }
    bool CanReciveReward() const { return !HaveClaimAllRewardQuest() && HaveCompleteCurrentQuest(); }
};

/// Moves the claimable rows to the front and the finished ones to the back, in place. The order within each group
/// falls out of the swaps; it is not kept.
void SortAchievementRows(std::vector<std::shared_ptr<AchievementQuestUIData>>& rows);

}  // namespace vx
