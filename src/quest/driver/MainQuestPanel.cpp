/*
 * Shows the current main quest as a single row, or a text when none is left, and opens the info
 * popup on a click. Init picks the quest and sizes the panel; RefreshPanel later updates that row
 * in place. Init must run first, since it stores the popup that the click handler uses.
 */
#include "quest/driver/MainQuestPanel.h"

#include "core/save/SavedData.h"
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "quest/driver/MainQuestUI.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestInfoPopup.h"
#include "quest/driver/QuestItemDataAssetSO.h"

namespace vx {

VX_REGISTER(MainQuestPanel);

void MainQuestPanel::Describe(Fields& f) {
    f.Require("mainQuestUI", mainQuestUI);
    f.Require("mainQuestPanelRect", mainQuestPanelRect);
    f.Require("questUIHolder", questUIHolder);
    f.Require("textCompleteAllMission", textCompleteAllMission);
    f.Require("verticalLayoutGroup", verticalLayoutGroup);
}

void MainQuestPanel::Init(QuestInfoPopup& questPopup) {
    _questInfoPopup = questPopup;
    textCompleteAllMission->SetActive(false);
    for (const Ref<MainQuestUI>& row : _listCacheMainQuestUI) row->SetActive(false);
    // The row is created on the first Init and reused afterwards, so repeated calls never add a
    // second one.
    if (_listCacheMainQuestUI.empty()) {
        MainQuestUI& row = mainQuestUI.Instantiate(questUIHolder.Get());
        row.SetActive(false);
        _listCacheMainQuestUI.emplace_back(row);
    }
    const float rowHeight = RectTransform::Of(mainQuestUI.Prototype().GetObject()).Size().y;

    const QuestDataAssetSO& story = QuestHandler::QuestDataAsset();
    int count = 0;
    const auto record = QuestData().GetCurrentMainQuest(story.TotalMainQuest());
    // Either lookup may come back empty: no current record, or no asset for its quest id. Both
    // leave count at 0 and the row hidden.
    if (const QuestItemDataAssetSO* quest = record ? story.GetMainQuest(record->questId) : nullptr) {
        MainQuestUI& row = *_listCacheMainQuestUI.front();
        row.SetActive(true);
        row.Init(*quest, record,
                 Guard([this](const QuestItemDataAssetSO& questDataSO, const QuestDataRuntime& runtime) {
                     OnClickQuestInfo(questDataSO, runtime);
                 }));
        count = 1;
    }
    const ColumnLayout& layout = *verticalLayoutGroup;
    // With one row the spacing term is 0, so a row of 100 with padding of 10 above and below gives
    // 120.
    const float height = rowHeight * static_cast<float>(count) + layout.padding.top + layout.padding.bottom +
                         layout.spacing.y * static_cast<float>(count - 1);
    mainQuestPanelRect->SetHeight(height);
    if (count == 0) textCompleteAllMission->SetActive(true);
}

void MainQuestPanel::RefreshPanel() {
    // An inactive row means that Init found no quest, so there is nothing to refresh.
    if (!_listCacheMainQuestUI.empty() && _listCacheMainQuestUI.front()->IsActive())
        _listCacheMainQuestUI.front()->Refresh();
}

void MainQuestPanel::OnClickQuestInfo(const QuestItemDataAssetSO& questDataSO,
                                      const QuestDataRuntime& questDataRuntime) {
    _questInfoPopup->Init(questDataSO, questDataRuntime);
    _questInfoPopup->Show();
}

}  // namespace vx
