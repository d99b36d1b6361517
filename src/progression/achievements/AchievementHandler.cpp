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

// TODO(progression): only the counting is here; claiming and the rules for finished achievements belong with it.
void OnPerformAchievementQuest(AchievementType type, int completion, int condition) {
    const auto& achievements = DataConfigManager::Instance()->AchievementDataConfigs();
    for (int id = 0; id < std::ssize(achievements); ++id) {
        if (achievements[id].type != type) continue;
        const auto progress = AchievementListData().GetAchievementCompleteDataRuntime(id);
        const AchievementQuestDataConfig& tier = achievements[id].GetAchievementDetail(progress->reciveReward);
        if (tier.conditionValue == condition) progress->completion += completion;
        if (progress->completion < tier.completeValue) continue;
        OtherData().notifyAchievement = true;
        OnNotifyAchievementChanged().Raise();
        OnCompleteAchievement().Raise();
    }
}

}  // namespace vx::AchievementHandler
