#pragma once

#include "core/save/records/RecordList.h"

namespace vx {

class Fields;

struct AchievementDataRuntime {
    /// The achievement's position in its table.
    int id = 0;
    int completion = 0;
    /// The tiers claimed, which is also the index of the current one.
    int reciveReward = 0;

    void Describe(Fields& f);
};

struct AchievementListDataRuntime {
    RecordList<AchievementDataRuntime> listAchievementCompletionData;

    /// The achievement's progress, made when first asked for.
    std::shared_ptr<AchievementDataRuntime> GetAchievementCompleteDataRuntime(int id) {
        return listAchievementCompletionData.FindOrCreate(id);
    }

    void Describe(Fields& f);
};

}  // namespace vx
