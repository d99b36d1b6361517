/*
 * Builds a story for quest tests, starts the quest driver on it and reads back what happened.
 * AddQuest stores step templates and appends a quest to the story, and Begin starts that story
 * from a chosen point, so quests are added first. Current and HasStep look at the driver's running
 * steps, TakeQuestEvents at the event log.
 */
#include "quest/QuestTest.h"

#include <fstream>

#include "base/Json.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "quest/driver/QuestHandler.h"

namespace vx {

VX_REGISTER(TestQuestStep);

QuestTest::QuestTest() {
    AssetsSO::Instance()->questDataAssetSO = story;
    // Marks events already in the log as taken, so a test sees only later ones.
    TakeQuestEvents();
}

QuestItemDataAssetSO& QuestTest::AddQuest(const std::vector<std::string>& steps,
                                          std::vector<QuestItemRewardDataConfig> rewards) {
    auto quest = std::make_shared<QuestItemDataAssetSO>();
    for (const std::string& json : steps) {
        // The running number gives steps from separate calls their own template IDs.
        const std::string id = "tests/quest-step-" + std::to_string(_templates++);
        PutData(id + ".template", json);
        quest->questStepDataConfigs.push_back(
            {.questStepInfo = "Step " + id, .assetReference = Template<BaseQuestStep>(id)});
    }
    quest->questItemRewardConfigs = std::move(rewards);
    story->mainQuests.emplace_back(quest);
    return *quest;
}

void QuestTest::Begin(int quest, int step, int progress) {
    QuestData() = {};
    QuestData().currentMainQuestID = quest;
    // The lookup may return null, and then step and progress are ignored.
    if (const auto record = QuestData().GetCurrentMainQuest(story->TotalMainQuest())) {
        record->questStep.questStepID = step;
        record->questStep.questStepProgress = progress;
    }
    const AsyncHandle loading = QuestHandler::InitAsync();
    RunFor(0.2);
    EXPECT_TRUE(loading->IsDone());
    QuestHandler::StartQuests();
    Step();
}

BaseQuestStep& QuestTest::Current() const {
    const auto& steps = QuestHandler::ListCurrentQuestStep();
    EXPECT_EQ(steps.size(), 1);
    // A failed EXPECT does not stop the test, so at() throws on an empty list.
    return *steps.at(0);
}

bool QuestTest::HasStep() const {
    return !QuestHandler::ListCurrentQuestStep().empty();
}

std::vector<std::string> QuestTest::TakeQuestEvents(std::string_view prefix) {
    std::ifstream file(platform->dataFolder / "events.jsonl");
    std::vector<std::string> names;
    int count = 0;
    for (std::string text; std::getline(file, text);) {
        // With three events taken and five lines in the file, only the last two are read; a line
        // the prefix rejects still counts as taken.
        if (++count <= _eventsTaken) continue;
        const std::string name = Json::Parse(text).Get("name").AsText();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    _eventsTaken = count;
    return names;
}

std::string QuestTest::Stages(int count) {
    std::string stages;
    for (int i = 0; i < count; ++i) stages += i == 0 ? "{}" : ", {}";
    return R"({"TestQuestStep": {"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
               "progressComponents": [)" +
           stages + R"(]}, "children": [{"name": "Markers"}]})";
}

}  // namespace vx
