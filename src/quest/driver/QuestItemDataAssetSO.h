#pragma once

#include <string>
#include <vector>

#include "core/data/BagAssetType.h"
#include "core/data/TextKey.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

class BaseQuestStep;

/// One step of a quest: its line in the journal and the template of its step object.
struct QuestStepAsset {
    /// The English of the journal's line; other languages translate the text QuestItemDataAssetSO::StepTextKey names.
    std::string questStepInfo;
    Template<BaseQuestStep> assetReference;

    void Describe(Fields& f);
};

struct QuestItemRewardDataConfig {
    /// The item, equipment or species; not read for a currency.
    int assetID = 0;
    /// A count; for equipment the minutes it lasts, 0 for good; a creature's level.
    int ammountOrExpiredMin = 0;
    BagAssetType bagAssetType = BagAssetType::Item;
    bool isMonster = false;

    void Describe(Fields& f);
};

/// One main quest. A step's place in the list is its id, and saves hold it: only ever append.
class QuestItemDataAssetSO : public DataAsset {
public:
    /// Only a part of the format: the quest's id is its place in the story.
    int questID = 0;
    TextKey questName;
    TextKey questInfo;
    std::vector<QuestStepAsset> questStepDataConfigs;
    /// Granted when its last step is done.
    std::vector<QuestItemRewardDataConfig> questItemRewardConfigs;

    void Describe(Fields& f) override;
    void Validate() const override;

    int TotalStep() const { return static_cast<int>(questStepDataConfigs.size()); }
    /// The key of a step's journal line among the texts, "Quest_3_Step_1", whose English the bake holds to the step's.
    static std::string StepTextKey(int questID, int step);
    /// A step's journal line in the player's language, or as written while the texts have none.
    std::string StepInfo(int step) const;
    /// One entry for each reward, in order.
    std::vector<CollectRewardPopup::Item> GetCollectRewardPopupItem() const;
};

}  // namespace vx
