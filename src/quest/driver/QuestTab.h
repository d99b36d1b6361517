#pragma once

#include "engine/scene/Component.h"

namespace vx {

class DailyQuestPanel;
class MainQuestPanel;
class QuestInfoPopup;

/// The journey screen's tab of quests. Showing it clears the quests' notification dot.
class QuestTab : public Component {
public:
    Ref<MainQuestPanel> mainQuestPanel;
    Ref<DailyQuestPanel> dailyQuestPanel;
    Ref<QuestInfoPopup> questInfoPopup;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangedQuestStepNavigate();
};

}  // namespace vx
