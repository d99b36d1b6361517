/*
 * Makes one row per achievement when the tab is first enabled and serves the rows to the recycling
 * list by index. The rows are kept between openings and share the saved progress, so later
 * openings only sort or redraw. A claim in a cell comes back through OnClaimedReward, which sorts,
 * reloads and then settles the dot.
 */
#include "progression/achievements/AchievementTab.h"

#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/achievements/AchievementQuestContainer.h"
#include "progression/achievements/AchievementQuestUI.h"
#include "progression/achievements/AchievementQuestUIData.h"

namespace vx {

VX_REGISTER(AchievementTab);

void AchievementTab::Describe(Fields& f) {
    f.Require("recyclableScrollRect", recyclableScrollRect);
}

void AchievementTab::OnEnable() {
    if (!recyclableScrollRect->HasSource()) return Build();
    // A dot means that something became claimable while the tab was away, so it must come to the front.
    if (OtherData().notifyAchievement) return ResetCachedCell();
    // Without a dot the order stays as it was, and only the contents of the cells are drawn again.
    RefreshCachedCell();
}

void AchievementTab::Build() {
    const auto& achievements = DataConfigManager::Instance()->AchievementDataConfigs();
    _listAchievementQuestUIData.clear();
    for (int id = 0; id < std::ssize(achievements); ++id) {
        _listAchievementQuestUIData.push_back(std::make_shared<AchievementQuestUIData>(
            id, achievements[id], AchievementListData().GetAchievementCompleteDataRuntime(id)));
    }
    SortAchievementRows(_listAchievementQuestUIData);
    recyclableScrollRect->Initialize(*this);
    // The callback belongs to the cell's container, not to a row. Binding another row leaves it in
    // place, so setting it once per cell is enough.
    for (const Ref<Object>& cell : recyclableScrollRect->Cells()) {
        cell->Require<AchievementQuestUI>().container->SetupCallback([this] { OnClaimedReward(); });
    }
}

void AchievementTab::SetCell(Object& cell, int index) {
    // An index outside the rows throws from at() instead of reading past the end.
    cell.Require<AchievementQuestUI>().Init(index, _listAchievementQuestUIData.at(index));
}

void AchievementTab::RefreshCell(Object& cell) {
    cell.Require<AchievementQuestUI>().Refresh();
}

void AchievementTab::OnClaimedReward() {
    // The claimed row is sorted before it reads its next tier. With targets of 10 and 50 and a
    // count of 12, it still compares 12 with 10 and counts as claimable until it is redrawn.
    ResetCachedCell();
    // The dot stays while the first row can be claimed, and an empty list leaves it alone.
    if (_listAchievementQuestUIData.empty() || _listAchievementQuestUIData.front()->CanReciveReward()) return;
    OtherData().notifyAchievement = false;
    AchievementHandler::OnNotifyAchievementChanged().Raise();
}

void AchievementTab::ResetCachedCell() {
    SortAchievementRows(_listAchievementQuestUIData);
    recyclableScrollRect->Reload();
}

void AchievementTab::RefreshCachedCell() {
    recyclableScrollRect->RefreshCells();
}

}  // namespace vx
