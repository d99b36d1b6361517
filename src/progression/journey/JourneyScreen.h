#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "ui/BaseScreen.h"

namespace vx {

class Button;
class Image;
class Sprite;

/// Shows the quests, the achievements and the daily rewards, a tab each, with a dot on each tab that has news. Every
/// showing starts on the quests.
class JourneyScreen : public BaseScreen {
public:
    static constexpr int QUEST_TAB = 0;
    static constexpr int ACHIEVEMENT_TAB = 1;
    static constexpr int DAILY_TAB = 2;

    Ref<Image> background;
    /// By tab: quests, achievements, daily rewards.
    std::vector<Asset<Sprite>> backgroundSprites;
    /// Behind the achievements and the calendar.
    Ref<Image> panelBackground;
    /// The look of each tab while it is chosen.
    Ref<Object> questToggle;
    Ref<Object> achievementToggle;
    Ref<Object> dailyToggle;
    Ref<Object> notifyQuest;
    Ref<Object> notifyAchievememt;
    Ref<Object> notifyDaily;
    Ref<Button> questTabBtn;
    Ref<Button> achievementTabBtn;
    Ref<Button> dailyTabBtn;
    /// What each tab shows.
    std::vector<Ref<Object>> questPanels;
    std::vector<Ref<Object>> achievementPanels;
    std::vector<Ref<Object>> dailyPanels;

    void Describe(Fields& f) override;
    void Validate() const override;

    void OnClick_Quest() { Select(QUEST_TAB); }
    void OnClick_Achievement() { Select(ACHIEVEMENT_TAB); }
    void OnClick_Daily() { Select(DAILY_TAB); }
    void OnClick_Back();

    void SetToggles(int tab);
    void SetPanel(int tab);

    void OnEvent_NotifyQuestChanged();
    void OnEvent_NotifyAchievementChanged();
    void OnEvent_NotifyDailyChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Select(int tab);
};

}  // namespace vx
