/*
 * Binds the achievement table's fields to their names and picks the tier that a player is working
 * on.
 */
#include "core/data/AchievementDataConfig.h"

#include "core/data/Lookup.h"
#include "engine/fields/Fields.h"

namespace vx {

void AchievementQuestDataConfig::Describe(Fields& f) {
    f.Add("rewardID", rewardID);
    f.Add("rewardType", rewardType);
    f.Add("rewardAmmountOrExpired", rewardAmmountOrExpired);
    f.Add("completeValue", completeValue);
    f.Add("conditionValue", conditionValue);
}

void AchievementDataConfig::Describe(Fields& f) {
    f.Add("name", name);
    f.Add("description", description);
    f.Add("type", type);
    f.Add("questConfigs", questConfigs);
}

const AchievementQuestDataConfig& AchievementDataConfig::GetAchievementDetail(int rewardCollect) const {
    const int last = static_cast<int>(questConfigs.size()) - 1;
    // With three tiers, 0 claimed gives tier 0, 2 gives tier 2, and 3 stays at tier 2; a negative
    // count gives tier 0.
    return Lookup(questConfigs, std::min(std::max(rewardCollect, 0), last), "achievement tier");
}

}  // namespace vx
