/*
 * Holds a main quest as authored data: its texts, its steps and its rewards, filled through
 * Describe and checked by Validate. Journal lines go through StepTextKey and StepInfo, which
 * prefer a dialog text to the step's own line. Rewards are turned into entries for the reward
 * popup.
 */
#include "quest/driver/QuestItemDataAssetSO.h"

#include "base/Error.h"
#include "core/data/DataConfigManager.h"
#include "engine/fields/Fields.h"
#include "quest/driver/BaseQuestStep.h"

namespace vx {

VX_REGISTER(QuestItemDataAssetSO);

void QuestStepAsset::Describe(Fields& f) {
    f.Require("questStepInfo", questStepInfo);
    f.Require("assetReference", assetReference);
}

void QuestItemRewardDataConfig::Describe(Fields& f) {
    f.Add("assetID", assetID);
    f.Add("ammountOrExpiredMin", ammountOrExpiredMin);
    f.Add("bagAssetType", bagAssetType);
    f.Add("isMonster", isMonster);
}

void QuestItemDataAssetSO::Describe(Fields& f) {
    f.Add("questID", questID);
    f.Require("questName", questName);
    f.Require("questInfo", questInfo);
    f.Require("questStepDataConfigs", questStepDataConfigs);
    f.Add("questItemRewardConfigs", questItemRewardConfigs);
}

void QuestItemDataAssetSO::Validate() const {
    Expect(!questStepDataConfigs.empty(), "a quest needs a step");
    for (const QuestItemRewardDataConfig& reward : questItemRewardConfigs) {
        // A creature passes whatever its bagAssetType; for other rewards the type Egg fails.
        Expect(reward.isMonster || reward.bagAssetType != BagAssetType::Egg,
               "an egg reward grants nothing: give the egg as an item");
    }
}

std::string QuestItemDataAssetSO::StepTextKey(int questID, int step) {
    return fmt::format("Quest_{}_Step_{}", questID, step);
}

std::string QuestItemDataAssetSO::StepInfo(int step) const {
    const std::string key = StepTextKey(questID, step);
    const DataConfigManager& texts = *DataConfigManager::Instance();
    // The step's own line is read only when the key has no dialog text, and at() then throws for a
    // step outside the list. With questID 3, step 1 looks up Quest_3_Step_1 and falls back on the
    // second entry.
    return texts.HasDialogText(key) ? texts.GetDialogText(key) : questStepDataConfigs.at(step).questStepInfo;
}

std::vector<CollectRewardPopup::Item> QuestItemDataAssetSO::GetCollectRewardPopupItem() const {
    std::vector<CollectRewardPopup::Item> items;
    for (const QuestItemRewardDataConfig& reward : questItemRewardConfigs) {
        // The number goes over unconverted, so its meaning still depends on isMonster and
        // bagAssetType.
        items.push_back({.isMonster = reward.isMonster,
                         .data0 = reward.assetID,
                         .data1 = reward.ammountOrExpiredMin,
                         .bagAssetType = reward.bagAssetType});
    }
    return items;
}

}  // namespace vx
