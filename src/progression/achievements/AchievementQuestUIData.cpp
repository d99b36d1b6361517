/*
 * Ties a table entry to its saved progress and keeps a copy of the tier the row is at. The
 * progress is shared, so counts made elsewhere show at once, while the tier copy changes only when
 * it is read again. The config is held by pointer, so the table must outlive the rows.
 */
#include "progression/achievements/AchievementQuestUIData.h"

namespace vx {

AchievementQuestUIData::AchievementQuestUIData(int index, const AchievementDataConfig& config,
                                               std::shared_ptr<AchievementDataRuntime> progress)
    : index(index), dataConfig(&config), dataRuntime(std::move(progress)) {
    // Fills questDataConfig from the start, since rows are sorted by it before any of them has
    // been drawn.
    GetAchievementQuestDataConfig();
}

const AchievementQuestDataConfig& AchievementQuestUIData::GetAchievementQuestDataConfig() {
    // The caller gets a reference to this member, so the next read changes what it sees.
    questDataConfig = dataConfig->GetAchievementDetail(dataRuntime->reciveReward);
    return questDataConfig;
}

void SortAchievementRows(std::vector<std::shared_ptr<AchievementQuestUIData>>& rows) {
    const int count = static_cast<int>(rows.size());
    int front = 0;
    int last = count - 1;
    for (int i = 0; i < count; ++i) {
        while (rows[i]->CanReciveReward() && front < i) std::swap(rows[front++], rows[i]);
        while (last > i && rows[i]->HaveClaimAllRewardQuest()) std::swap(rows[last--], rows[i]);
    }
}

}  // namespace vx
