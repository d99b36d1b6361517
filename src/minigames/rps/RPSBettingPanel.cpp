/*
 * Supplies a scrolling list with one cell per bet of the current table, and leads back to the home
 * screen. Init stores the table and makes this panel the list's source; SetCell then binds a cell
 * to a table row, while RefreshCell redraws a cell from the bet it already holds.
 */
#include "minigames/rps/RPSBettingPanel.h"

#include "core/data/RPSDataSO.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "minigames/rps/RPSBettingSelectionUI.h"
#include "minigames/rps/RPSScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(RPSBettingPanel);

void RPSBettingPanel::Describe(Fields& f) {
    f.Require("rpsScreen", rpsScreen);
    f.Require("bettingScrollView", bettingScrollView);
    f.Operation("OnClick_Back", this, &RPSBettingPanel::OnClick_Back);
}

void RPSBettingPanel::Init(const Asset<RPSDataSO>& rpsDataSO) {
    if (_rpsDataSO == rpsDataSO && bettingScrollView->HasSource()) return Refresh();
    // Stored before Initialize, because GetItemCount and SetCell read the table from this field.
    _rpsDataSO = rpsDataSO;
    bettingScrollView->Initialize(*this);
}

void RPSBettingPanel::Refresh() {
    bettingScrollView->RefreshCells();
}

void RPSBettingPanel::OnClick_Back() {
    AudioManager::Instance()->PlaySoundBtnClose();
    GuiManager::Instance()->ShowHomeScreen();
}

int RPSBettingPanel::GetItemCount() {
    // Without a table the list is empty, so SetCell, which doesn't check for one, has no row to
    // fill.
    return _rpsDataSO ? static_cast<int>(_rpsDataSO->rPSBettingDataConfigs.size()) : 0;
}

void RPSBettingPanel::SetCell(Object& cell, int index) {
    cell.Get<RPSBettingSelectionUI>()->Init(_rpsDataSO->rPSBettingDataConfigs.at(index), *rpsScreen);
}

void RPSBettingPanel::RefreshCell(Object& cell) {
    cell.Get<RPSBettingSelectionUI>()->Refresh();
}

}  // namespace vx
