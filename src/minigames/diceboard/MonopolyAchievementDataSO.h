#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "minigames/diceboard/MonopolyDataConfig.h"

namespace vx {

/// Milestones of the rolls as a data asset. The board reads its milestones from its table, not from this.
class MonopolyAchievementDataSO : public DataAsset {
public:
    std::vector<MonopolyAchievementData> monopolyAchievementDatas;

    void Describe(Fields& f) override;
};

}  // namespace vx
