/*
 * Sets up the main quest panel each time the tab is enabled and refreshes it on navigation changes
 * until the tab is disabled.
 */
#include "quest/driver/QuestTab.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "quest/driver/DailyQuestPanel.h"
#include "quest/driver/MainQuestPanel.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestInfoPopup.h"

namespace vx {

VX_REGISTER(QuestTab);

void QuestTab::Describe(Fields& f) {
    f.Require("mainQuestPanel", mainQuestPanel);
    f.Require("dailyQuestPanel", dailyQuestPanel);
    f.Require("questInfoPopup", questInfoPopup);
}

void QuestTab::OnEnable() {
    mainQuestPanel->Init(*questInfoPopup);
    // Subscribed after Init, so a refresh cannot reach the panel before it has its popup.
    QuestHandler::OnChangedQuestStepNavigate().Add(this, &QuestTab::OnChangedQuestStepNavigate);
    // Cleared before the event is raised, so listeners that read the flag find it false.
    OtherData().notifyQuest = false;
    QuestHandler::OnNotifyQuestChanged().Raise();
}

void QuestTab::OnDisable() {
    // Pairs with the Add in OnEnable; without it each showing would add another subscription.
    QuestHandler::OnChangedQuestStepNavigate().Remove(this, &QuestTab::OnChangedQuestStepNavigate);
}

void QuestTab::OnChangedQuestStepNavigate() {
    mainQuestPanel->RefreshPanel();
}

}  // namespace vx
