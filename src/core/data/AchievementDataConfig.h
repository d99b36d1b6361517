#pragma once

#include <string>
#include <vector>

#include "core/data/BagAssetType.h"
#include "core/data/TextKey.h"

namespace vx {

class Fields;

enum class AchievementType {
    UpgradeMonster,
    CompleteMap,
    CollectMonster,
    CollectCoin,
    SpendCoin,
    CollectFood,
    CollectDiamond,
    WinMonsterRace,
    DigSlot,
    OpenBoxCommon,
    OpenBoxRare,
    OpenBoxLegend
};

/// One tier of an achievement.
struct AchievementQuestDataConfig {
    static constexpr int NO_CONDITION = -1;

    int rewardID = 0;
    BagAssetType rewardType = BagAssetType::Item;
    /// An amount, or for equipment the minutes of use.
    int rewardAmmountOrExpired = 0;
    /// The target. The counter runs on from tier to tier.
    int completeValue = 0;
    /// Only reports with this condition count.
    int conditionValue = NO_CONDITION;

    void Describe(Fields& f);
};

/// One achievement. Its id is its place in the table and is saved, so only ever append.
struct AchievementDataConfig {
    TextKey name;
    /// A text with {0}, the tier's condition, and {1}, its goal.
    TextKey description;
    AchievementType type = AchievementType::UpgradeMonster;
    std::vector<AchievementQuestDataConfig> questConfigs;

    void Describe(Fields& f);
    /// The tier that comes after that many claimed ones; the last once all are.
    const AchievementQuestDataConfig& GetAchievementDetail(int rewardCollect) const;
};

}  // namespace vx
