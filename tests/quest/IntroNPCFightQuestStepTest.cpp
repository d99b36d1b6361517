/*
 * Runs a fight step of two stages on its own: the first starts a camera shot that hides the
 * interface, the second is empty and stands for the fight. The tests drive the step by calling its
 * completion operations directly, so neither a shot nor a battle has to play out.
 */
#include "core/save/SavedData.h"
#include "quest/QuestTest.h"
#include "quest/driver/QuestHandler.h"
#include "quest/steps/IntroNPCFightQuestStep.h"

namespace vx {
namespace {

constexpr std::string_view FIGHT = R"({"IntroNPCFightQuestStep": {
    "offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
    "progressComponents": [{"onComponentEventStart": "OnStartCamera"}, {}]},
  "children": [{"name": "Markers"}]})";

class IntroNPCFightQuestStepTest : public QuestTest {
protected:
    IntroNPCFightQuestStepTest() { AddQuest({std::string(FIGHT), Stages(1)}); }
    IntroNPCFightQuestStep& Fight() const { return dynamic_cast<IntroNPCFightQuestStep&>(Current()); }
};

TEST_F(IntroNPCFightQuestStepTest, TheShotHidesTheInterfaceAndTheFightEndsTheStep) {
    Begin();
    EXPECT_FALSE(Gui().IsActive());
    Fight().OnCompleteCamera();
    EXPECT_TRUE(Gui().IsActive());
    EXPECT_EQ(Fight().QuestStepProgress(), 1);
    Fight().OnCompleteFight();
    Settle();
    EXPECT_EQ(QuestData().GetCurrentMainQuest(1)->questStep.questStepID, 1);
}

TEST_F(IntroNPCFightQuestStepTest, TheFightsCheckpointIsReportedOnlyTheFirstTime) {
    Begin();
    EXPECT_THAT(TakeQuestEvents("TVQ_CP"), testing::ElementsAre("TVQ_CP06"));
    // As after a restart during the fight.
    Current().GetObject().DestroyNow();
    // The third argument is the saved progress: at 1 the step opens in its empty second stage,
    // past the one that reported the checkpoint.
    Begin(0, 0, 1);
    EXPECT_TRUE(TakeQuestEvents("TVQ_CP").empty());
}

}  // namespace
}  // namespace vx
