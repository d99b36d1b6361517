/*
 * Gives the achievement records their member names in the save file; renaming one would make older
 * progress load as a new record's value.
 */
#include "core/save/records/AchievementListDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {

void AchievementDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("completion", completion);
    f.Add("reciveReward", reciveReward);
}

void AchievementListDataRuntime::Describe(Fields& f) {
    f.Add("listAchievementCompletionData", listAchievementCompletionData);
}

}  // namespace vx
