/*
 * Assembles a story step as JSON, puts it at the front of a quest in the gameplay scene and drives
 * it through its handlers, the dialogue bubble and the reward popup. The helpers let time pass
 * with RunFor, so that fades and line changes are done before a check.
 */
#include "quest/StoryStepTest.h"

#include "core/save/SavedData.h"
#include "engine/text/Label.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/driver/QuestHandler.h"
#include "ui/home/HomeScreen.h"
#include "ui/rewards/CollectRewardItem.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

std::string StoryStepTest::StepOf(std::string_view type, std::string_view fields, std::string_view stages,
                                  std::string_view children) {
    // `fields` gets a comma after it and `children` one before it, but only when they are given,
    // so a caller passes both without a comma at either end.
    return fmt::format(R"({{"{}": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
        {}{}"progressComponents": [{}]}}, "children": [{{"name": "Markers"}}{}{}]}})",
                       type, fields, fields.empty() ? "" : ", ", stages, children.empty() ? "" : ", ", children);
}

void StoryStepTest::Load(const std::string& step, int progress) {
    AddQuest({step, Stages(1)});
    Begin(0, 0, progress);
}

bool StoryStepTest::MovedOn() {
    Settle();
    // Load puts the tested step at 0 and the closing one at 1, so id 1 means that the step has
    // ended.
    return QuestData().GetCurrentMainQuest(story->TotalMainQuest())->questStep.questStepID == 1;
}

void StoryStepTest::Restart() {
    // What a restart keeps is the saved record; the quest driver starts over from it.
    Current().GetObject().DestroyNow();
    const AsyncHandle loading = QuestHandler::InitAsync();
    RunFor(0.2);
    EXPECT_TRUE(loading->IsDone());
    QuestHandler::StartQuests();
    Step();
}

BarkUI& StoryStepTest::Bark() {
    return *Gui().homeScreen->barkUI;
}

void StoryStepTest::ReadDialogue() {
    // The bound of 60 taps, 18 seconds at 0.3 each, turns a sequence that never ends into a failed
    // check instead of an endless loop.
    for (int tap = 0; tap < 60 && Bark().IsSequenceRunning(); ++tap) {
        Bark().OnClick_Skip();
        RunFor(0.3);
    }
    EXPECT_FALSE(Bark().IsSequenceRunning());
}

std::vector<std::string> StoryStepTest::RewardRows() {
    std::vector<std::string> rows;
    const CollectRewardPopup& popup = *Gui().collectionPopup;
    if (!popup.IsActive()) return rows;
    for (const Ref<CollectRewardItem>& row : popup.items) {
        if (row->IsActive()) rows.push_back(row->amountText->Text());
    }
    return rows;
}

void StoryStepTest::Continue() {
    RunFor(0.5);
    Gui().collectionPopup->OnClick_Coutinue();
    RunFor(0.5);
}

}  // namespace vx
