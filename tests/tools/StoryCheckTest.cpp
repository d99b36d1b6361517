/*
 * Runs the checks for finished .asset data on a story of one quest, and expects either silence or
 * a certain message. PutStory writes the quest and the story that names it, under the same ids
 * each time, and Check then runs on that story. Each test first passes with a good story, then
 * changes the order of the steps or a value in a copied step, so that the failure comes from that
 * change.
 */
#include "bake/Rule.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

/// The checks of the finished data run on stories made of the game's own quests and steps.
class StoryCheckTest : public EngineTest {
protected:
    /// A story of one quest with these steps.
    void PutStory(std::string_view steps) const {
        PutData(
            "quests/test/quest.asset",
            fmt::format(R"({{"type": "QuestItemDataAssetSO", "questName": "Quest_0_Name", "questInfo": "Quest_0_Info",
                               "questStepDataConfigs": [{}]}})",
                        steps));
        PutData("quests/test/story.asset", R"({"type": "QuestDataAssetSO", "mainQuests": ["quests/test/quest"]})");
    }

    static std::string Step(std::string_view id) {
        return fmt::format(R"({{"questStepInfo": "Go", "assetReference": "{}"}})", id);
    }

    static void Check() {
        // The story is written again under the same ids, so what an earlier check loaded is let go
        // before the files are read anew.
        Assets::ReleaseUnused();
        // The type needs its namespace here, as the method of the same name hides it.
        for (const bake::Check& check : Checks()) {
            if (check.extension == ".asset") check.check("quests/test/story");
        }
    }
};

TEST_F(StoryCheckTest, NoStepBeforeTheCreationShowsAGroup) {
    PutStory(fmt::format("{}, {}", Step("quests/00-1-creation"), Step("quests/00-2-rival")));
    EXPECT_NO_THROW(Check());
    // The rival step now has index 0, ahead of the creation.
    PutStory(fmt::format("{}, {}", Step("quests/00-2-rival"), Step("quests/00-1-creation")));
    EXPECT_THAT(Check, FailsWith("quest 0 step 0: a step before the creation is over can show nothing in a map"));
}

TEST_F(StoryCheckTest, ShopsInTheWorldsReachedByTheFishingStepSellTheRod) {
    // The lakes' shop sells it; the canyon's does not.
    Json fishing = Json::Parse(ReadFile(Assets::Locate("quests/steps/quest13-fishing-step", ObjectTree::EXTENSION)));
    PutStory(Step("quests/steps/quest13-fishing-step"));
    EXPECT_NO_THROW(Check());
    // Only the world of the first component in the first group changes; the rest stays as in the
    // game's step.
    fishing["Quest13FishingStep"]["progressComponents"].AsArray().at(0)["customComponents"].AsArray().at(
        0)["targetWorldID"] = 1;
    PutData("quests/test/fishing.template", fishing.Dump());
    PutStory(Step("quests/test/fishing"));
    EXPECT_THAT(Check, FailsWith("no shopkeeper in worlds 0 to 1 sells the rod"));
}

TEST_F(StoryCheckTest, TheTeleportLessonTeachesWithAWaypointOfItsWorld) {
    const auto lessonIn = [&](int world) {
        Json lesson =
            Json::Parse(ReadFile(Assets::Locate("quests/steps/quest16-learn-tp-step", ObjectTree::EXTENSION)));
        // One component that names the world replaces the whole list, so the world is all that
        // differs between the two calls.
        lesson["Quest16LearnTPStep"]["progressComponents"].AsArray().at(0)["customComponents"] =
            Json::Parse(fmt::format(R"([{{"targetWorldID": {}, "targetIndoorID": -1}}])", world));
        PutData("quests/test/lesson.template", lesson.Dump());
        PutStory(Step("quests/test/lesson"));
    };
    lessonIn(2);
    EXPECT_NO_THROW(Check());
    lessonIn(7);
    EXPECT_THAT(Check, FailsWith("the map screen has no panel for world 7"));
}

}  // namespace
}  // namespace vx::bake
