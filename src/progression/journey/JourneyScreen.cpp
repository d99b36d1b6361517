/*
 * Drives a three-tab screen from a single number. A tab click passes its index to Select, which
 * sets the buttons and tab looks through SetToggles and swaps backdrop and contents through
 * SetPanel, so the screen stores no current tab. The news dots run apart from that: each has a
 * handler that reads the saved flags afresh, called once on enabling and again on its change event
 * until the screen is disabled.
 */
#include "progression/journey/JourneyScreen.h"

#include "base/Error.h"
#include "core/save/DailyHandler.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "progression/achievements/AchievementHandler.h"
#include "quest/driver/QuestHandler.h"
#include "ui/host/GuiManager.h"

namespace vx {

namespace {

// The tab constants run from 0 to 2 and index both the sprites and the panel table in SetPanel, so
// a new tab needs its constant, its sprite, its table entry and this count changed together.
constexpr int TAB_COUNT = 3;

}  // namespace

VX_REGISTER(JourneyScreen);

void JourneyScreen::Describe(Fields& f) {
    f.Require("background", background);
    f.Require("backgroundSprites", backgroundSprites);
    f.Require("panelBackground", panelBackground);
    f.Require("questToggle", questToggle);
    f.Require("achievementToggle", achievementToggle);
    f.Require("dailyToggle", dailyToggle);
    f.Require("notifyQuest", notifyQuest);
    f.Require("notifyAchievememt", notifyAchievememt);
    f.Require("notifyDaily", notifyDaily);
    f.Require("questTabBtn", questTabBtn);
    f.Require("achievementTabBtn", achievementTabBtn);
    f.Require("dailyTabBtn", dailyTabBtn);
    f.Require("questPanels", questPanels);
    f.Require("achievementPanels", achievementPanels);
    f.Require("dailyPanels", dailyPanels);
    f.Operation("OnClick_Quest", this, &JourneyScreen::OnClick_Quest);
    f.Operation("OnClick_Achievement", this, &JourneyScreen::OnClick_Achievement);
    f.Operation("OnClick_Daily", this, &JourneyScreen::OnClick_Daily);
    f.Operation("OnClick_Back", this, &JourneyScreen::OnClick_Back);
}

void JourneyScreen::Validate() const {
    Expect(backgroundSprites.size() == TAB_COUNT, "needs a background for each of the {} tabs", TAB_COUNT);
}

void JourneyScreen::OnEnable() {
    BaseScreen::OnEnable();
    Select(QUEST_TAB);
    // The events below report changes only, so the dots are brought up to date by hand first.
    // Otherwise news that came while the screen was closed would wait for the next change.
    OnEvent_NotifyQuestChanged();
    OnEvent_NotifyAchievementChanged();
    OnEvent_NotifyDailyChanged();
    QuestHandler::OnNotifyQuestChanged().Add(this, &JourneyScreen::OnEvent_NotifyQuestChanged);
    AchievementHandler::OnNotifyAchievementChanged().Add(this, &JourneyScreen::OnEvent_NotifyAchievementChanged);
    DailyHandler::OnNotifyDailyChanged().Add(this, &JourneyScreen::OnEvent_NotifyDailyChanged);
}

void JourneyScreen::OnDisable() {
    BaseScreen::OnDisable();
    // Each Remove mirrors an Add in OnEnable, with the same object and method. A handler left
    // behind would still be called on a closed screen.
    QuestHandler::OnNotifyQuestChanged().Remove(this, &JourneyScreen::OnEvent_NotifyQuestChanged);
    AchievementHandler::OnNotifyAchievementChanged().Remove(this, &JourneyScreen::OnEvent_NotifyAchievementChanged);
    DailyHandler::OnNotifyDailyChanged().Remove(this, &JourneyScreen::OnEvent_NotifyDailyChanged);
}

void JourneyScreen::Select(int tab) {
    SetToggles(tab);
    SetPanel(tab);
}

void JourneyScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
    AudioManager::Instance()->PlaySoundBtnClose();
}

void JourneyScreen::SetToggles(int tab) {
    questTabBtn->SetInteractable(tab != QUEST_TAB);
    achievementTabBtn->SetInteractable(tab != ACHIEVEMENT_TAB);
    dailyTabBtn->SetInteractable(tab != DAILY_TAB);
    questToggle->SetActive(tab == QUEST_TAB);
    achievementToggle->SetActive(tab == ACHIEVEMENT_TAB);
    dailyToggle->SetActive(tab == DAILY_TAB);
}

void JourneyScreen::SetPanel(int tab) {
    background->SetSprite(backgroundSprites.at(tab));
    panelBackground->SetEnabled(tab != QUEST_TAB);
    // The order has to follow the tab constants, because the tab number picks the entry.
    const std::vector<Ref<Object>>* panels[TAB_COUNT] = {&questPanels, &achievementPanels, &dailyPanels};
    for (const Ref<Object>& panel : *panels[tab]) panel->SetActive(true);
    // Hiding comes after showing, so an object listed under two tabs would end up hidden.
    for (int other = 0; other < TAB_COUNT; ++other) {
        if (other == tab) continue;
        for (const Ref<Object>& panel : *panels[other]) panel->SetActive(false);
    }
}

void JourneyScreen::OnEvent_NotifyQuestChanged() {
    // Either source lights the dot, so clearing one leaves it on while the other still has news.
    notifyQuest->SetActive(OtherData().notifyQuest || UserData().xmasEventData.HasNotify());
}

void JourneyScreen::OnEvent_NotifyAchievementChanged() {
    notifyAchievememt->SetActive(OtherData().notifyAchievement);
}

void JourneyScreen::OnEvent_NotifyDailyChanged() {
    notifyDaily->SetActive(OtherData().notifyDaily);
}

}  // namespace vx
