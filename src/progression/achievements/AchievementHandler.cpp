/*
 * Adds reported progress to the saved counters and signals when a tier can be claimed. A report
 * walks the config table, where an achievement's index is also the key of its saved progress, and
 * tests the entries of its type with IsClaimable before it sets the dot's flag and raises the two
 * events. Claiming itself does not happen here.
 */
#include "progression/achievements/AchievementHandler.h"

#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"

namespace vx::AchievementHandler {
namespace {

struct Events {
    Callbacks<> notifyChanged;
    Callbacks<> completed;
};

}  // namespace

Callbacks<>& OnNotifyAchievementChanged() {
    return Service<Events>().notifyChanged;
}

Callbacks<>& OnCompleteAchievement() {
    return Service<Events>().completed;
}

// The count check must come first, as it guards the lookup: with three tiers and reciveReward 3
// the answer is false and no fourth tier is asked for.
bool IsClaimable(const AchievementDataConfig& config, const AchievementDataRuntime& progress) {
    return progress.reciveReward < std::ssize(config.questConfigs) &&
           progress.completion >= config.GetAchievementDetail(progress.reciveReward).completeValue;
}

void OnPerformAchievementQuest(AchievementType type, int completion, int condition) {
    const auto& achievements = DataConfigManager::Instance()->AchievementDataConfigs();
    for (int id = 0; id < std::ssize(achievements); ++id) {
        const AchievementDataConfig& achievement = achievements[id];
        if (achievement.type != type) continue;
        const auto progress = AchievementListData().GetAchievementCompleteDataRuntime(id);
        if (achievement.GetAchievementDetail(progress->reciveReward).conditionValue == condition)
            progress->completion += completion;
        // A finished achievement lights nothing, however far its counter runs on.
        if (!IsClaimable(achievement, *progress)) continue;
        // Set before the events, so that a listener reading the flag finds it lit. A report that
        // added nothing also gets here if the tier was already waiting.
        OtherData().notifyAchievement = true;
        OnNotifyAchievementChanged().Raise();
        OnCompleteAchievement().Raise();
    }
}

std::vector<std::shared_ptr<AchievementDataRuntime>> GetAchievementDataRuntime(AchievementType type) {
    const auto& achievements = DataConfigManager::Instance()->AchievementDataConfigs();
    std::vector<std::shared_ptr<AchievementDataRuntime>> found;
    for (int id = 0; id < std::ssize(achievements); ++id) {
        if (achievements[id].type == type) found.push_back(AchievementListData().GetAchievementCompleteDataRuntime(id));
    }
    return found;
}

}  // namespace vx::AchievementHandler
