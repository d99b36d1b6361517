/*
 * Ties a map marker to one quest step. SetQuestStep stores the step and refreshes the marker from
 * it, while a tap hands the step's quest to QuestHandler. The step and its runtime data are
 * checked before each use, so a marker without them does nothing.
 */
#include "map/screens/MinimapQuestStepIndicator.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "quest/driver/BaseQuestStep.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestItemDataAssetSO.h"

namespace vx {

VX_REGISTER(MinimapQuestStepIndicator);

void MinimapQuestStepIndicator::Describe(Fields& f) {
    MinimapInteractable::Describe(f);
    f.Require("indicatorQuest", indicatorQuest);
    f.Operation("OnQuestStepSelected", this, &MinimapQuestStepIndicator::OnQuestStepSelected);
}

void MinimapQuestStepIndicator::SetQuestStep(BaseQuestStep& questStep) {
    _questStep = questStep;
    Refresh();
}

void MinimapQuestStepIndicator::Refresh() {
    const BaseQuestStep* step = _questStep.Get();
    if (!step || !step->QuestDataRuntimeOf()) return;
    // When no main quest matches the ID, the last name stays, which is "Quest" at first.
    if (const QuestItemDataAssetSO* quest = QuestHandler::QuestDataAsset().GetMainQuest(step->QuestID()))
        _questName = quest->questName.Text();
    indicatorQuest->SetActive(step->IsNavigated());
}

void MinimapQuestStepIndicator::OnQuestStepSelected() {
    const BaseQuestStep* step = _questStep.Get();
    if (!step || !step->QuestDataRuntimeOf()) return;
    // Works as a toggle: tapping the quest that is already followed passes null instead of its
    // data.
    QuestHandler::SetNavigateQuest(step->IsNavigated() ? nullptr : step->SharedQuestDataRuntime());
}

}  // namespace vx
