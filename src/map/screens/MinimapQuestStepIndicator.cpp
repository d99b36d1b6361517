#include "map/screens/MinimapQuestStepIndicator.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MinimapQuestStepIndicator);

void MinimapQuestStepIndicator::Describe(Fields& f) {
    MinimapInteractable::Describe(f);
    f.Require("indicatorQuest", indicatorQuest);
    f.Operation("OnQuestStepSelected", this, &MinimapQuestStepIndicator::OnQuestStepSelected);
}

void MinimapQuestStepIndicator::Refresh() {
    // TODO(quest): with a step, take its quest's name and show indicatorQuest iff it is the user's navigated quest.
}

void MinimapQuestStepIndicator::OnQuestStepSelected() {
    // TODO(quest): follow this step's quest, or none when it already is (QuestHandler::SetNavigateQuest).
}

}  // namespace vx
