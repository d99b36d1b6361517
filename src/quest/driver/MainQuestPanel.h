#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace vx {

class ColumnLayout;
class MainQuestUI;
class QuestInfoPopup;
class QuestItemDataAssetSO;
class RectTransform;
struct QuestDataRuntime;

/// The journal's list of main quests: the current one, or a line that says the story is done. Its height follows.
class MainQuestPanel : public Component {
public:
    Template<MainQuestUI> mainQuestUI;
    Ref<RectTransform> mainQuestPanelRect;
    Ref<Object> questUIHolder;
    Ref<Object> textCompleteAllMission;
    /// Gives the paddings and the spacing.
    Ref<ColumnLayout> verticalLayoutGroup;

    void Describe(Fields& f) override;

    void Init(QuestInfoPopup& questPopup);
    void RefreshPanel();
    void OnClickQuestInfo(const QuestItemDataAssetSO& questDataSO, const QuestDataRuntime& questDataRuntime);

private:
    std::vector<Ref<MainQuestUI>> _listCacheMainQuestUI;
    Ref<QuestInfoPopup> _questInfoPopup;
};

}  // namespace vx
