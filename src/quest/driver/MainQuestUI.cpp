/*
 * Fills one journal row from a quest's authored data and its saved record, and passes the row's
 * clicks on. Init keeps the asset, the record and the callback that the click handlers use later,
 * then ends in Refresh. The navigate buttons change only the followed quest in the save; the row
 * itself is redrawn by Refresh.
 */
#include "quest/driver/MainQuestUI.h"

#include "core/save/SavedData.h"
#include "core/services/FontHandler.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestItemDataAssetSO.h"

namespace vx {

VX_REGISTER(MainQuestUI);

void MainQuestUI::Describe(Fields& f) {
    f.Require("textQuestTilte", textQuestTilte);
    f.Require("textQuestStep", textQuestStep);
    f.Require("btnStartNavigate", btnStartNavigate);
    f.Require("btnStopNavigate", btnStopNavigate);
    f.Operation("OnClick_MainQuestInfo", this, &MainQuestUI::OnClick_MainQuestInfo);
    f.Operation("OnClick_StartNavigate", this, &MainQuestUI::OnClick_StartNavigate);
    f.Operation("OnClick_StopNavigate", this, &MainQuestUI::OnClick_StopNavigate);
}

void MainQuestUI::Init(const QuestItemDataAssetSO& questDataSO, std::shared_ptr<QuestDataRuntime> questDataRuntime,
                       OnClickQuestInfo onClickMainQuest) {
    _questDataSO = &questDataSO;
    _questDataRuntime = std::move(questDataRuntime);
    _onClickQuestInfo = std::move(onClickMainQuest);
    textQuestTilte->SetFont(FontHandler::GetFontAsset(true));
    textQuestTilte->SetText(questDataSO.questName.Text());
    // A step outside the authored range leaves the line blank: with 3 steps, 0 to 2 give text,
    // while 3 or -1 gives none.
    const int step = _questDataRuntime->questStep.questStepID;
    const bool hasStep = step >= 0 && step < questDataSO.TotalStep();
    textQuestStep->SetText(hasStep ? questDataSO.StepInfo(step) : std::string());
    Refresh();
}

void MainQuestUI::Refresh() {
    // Compares pointers, so only the very record that the save follows counts, and a row without a
    // record never matches an empty choice.
    const bool isFollowed = _questDataRuntime && QuestData().GetCurrentNavigateQuest() == _questDataRuntime;
    btnStartNavigate->SetActive(!isFollowed);
    btnStopNavigate->SetActive(isFollowed);
}

void MainQuestUI::OnClick_MainQuestInfo() {
    if (_onClickQuestInfo && _questDataSO && _questDataRuntime) _onClickQuestInfo(*_questDataSO, *_questDataRuntime);
}

void MainQuestUI::OnClick_StartNavigate() {
    QuestHandler::SetNavigateQuest(_questDataRuntime);
}

void MainQuestUI::OnClick_StopNavigate() {
    QuestHandler::SetNavigateQuest(nullptr);
}

}  // namespace vx
