#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "ui/BasePopup.h"

namespace vx {

class Label;
class QuestItemDataAssetSO;
class QuestRewardUI;
struct QuestDataRuntime;

/// A quest's description and rewards, from the journal.
class QuestInfoPopup : public BasePopup {
public:
    Template<QuestRewardUI> questRewardUI;
    Ref<Object> rewardItemHolder;
    Ref<Label> questName;
    Ref<Label> questDescription;

    void Describe(Fields& f) override;

    void Init(const QuestItemDataAssetSO& questDataSO, const QuestDataRuntime& questDataRuntime);
    void OnClick_Close();
    /// The rows made so far; those past the quest's rewards are hidden.
    const std::vector<Ref<QuestRewardUI>>& Rows() const { return _listQuestItemRewardCache; }

private:
    std::vector<Ref<QuestRewardUI>> _listQuestItemRewardCache;
};

}  // namespace vx
