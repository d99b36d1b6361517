/*
 * Checks that 3D cutscenes end when they should and give back what they took: the player's speed,
 * the HUD and touches. Shot builds scenes that end by a timer or a call, and Flight builds one
 * that ends by a signal on its timeline. Each test queues such steps, begins the quest and follows
 * the step ID, the stage progress, the player's speed and the HUD. The last test covers scenes
 * that the parser must refuse.
 */
#include "core/save/SavedData.h"
#include "engine/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "quest/QuestTest.h"
#include "quest/cutscenes/CutScene3DStep.h"
#include "quest/cutscenes/IntroCityCutSceneQuestStep.h"
#include "quest/cutscenes/IntroCutscene3DStep.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// Starts with a comma because it is appended after the Markers child; any other children text
// needs the same, or must be empty. The empty RectTransform passes the bake as full-screen, while
// one of size 300 does not.
constexpr std::string_view BLOCKER =
    R"(, {"name": "Screen", "Canvas": {}, "children": [{"name": "Blocker", "RectTransform": {}, "Image": {}}]})";

std::string Shot(std::string_view type, float timeIntro, int stages, std::string_view children = BLOCKER) {
    std::string list;
    // Joins empty stages with commas, so 3 gives "{}, {}, {}".
    for (int i = 0; i < stages; ++i) list += i == 0 ? "{}" : ", {}";
    return fmt::format(R"({{"{}": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
                           "timeIntro": {}, "progressComponents": [{}]}}, "children": [{{"name": "Markers"}}{}]}})",
                       type, timeIntro, list, children);
}

/// A flight of `length` seconds whose signals call the given operations at the given times.
std::string Flight(std::string_view signals, float length = 4) {
    // Doubled braces come out as literal ones, so progressComponents holds one empty stage, while
    // the single pair in signals is a placeholder. An empty signals text therefore gives a valid
    // timeline without signals.
    return fmt::format(R"({{"IntroCityCutSceneQuestStep": {{"offscreenMarkerPrefab": "quests/marker",
                           "offscreenMarkerContainer": "Markers", "playableDirector": "Flight", "progressComponents": [{{}}]}},
                           "children": [{{"name": "Markers"}}, {{"name": "Flight", "TimelinePlayer": {{"timeline": "."}},
                           "Timeline": {{"length": {}, "signals": [{}]}}}}{}]}})",
                       length, signals, BLOCKER);
}

class Cutscene3DStepsTest : public QuestTest {
protected:
    // The tests read 0 as a player held in place and 1 as one free to walk.
    float PlayerSpeed() const { return Scene().player->bonusSpeed; }
    // Both conditions must hold, so a HUD that is still fading, or one under the panel that blocks
    // clicks, counts as not shown.
    bool HudShown() const { return Gui().canvasGroup->Alpha() == 1 && !Gui().dontClickPanel->IsActive(); }
    int StepID() const { return QuestData().GetCurrentMainQuest(story->TotalMainQuest())->questStep.questStepID; }
};

// The timer and the editor's call both end the scene; whichever comes second must neither skip the next step nor
// leave the player frozen.
TEST_F(Cutscene3DStepsTest, AHeldSceneEndsOnceAndGivesThePlayerBackHoweverItEnds) {
    // The first scene has two stages, so reaching step 1 after a single NextStep also shows that
    // the call ends the whole step and not just a stage.
    AddQuest({Shot("CutScene3DStep", 3, 2), Shot("CutScene3DStep", 3, 1), Stages(1)});
    Begin();
    EXPECT_EQ(PlayerSpeed(), 0);
    EXPECT_FALSE(HudShown());
    dynamic_cast<CutScene3DStep&>(Current()).NextStep();
    EXPECT_EQ(PlayerSpeed(), 1);
    // The speed goes back to 0 because the second scene is now live and holds the player in its
    // turn.
    Settle();
    EXPECT_EQ(StepID(), 1);
    EXPECT_EQ(PlayerSpeed(), 0);

    // Real time runs while the game is paused; the first step's timer died with it and skips nothing.
    Time::SetScale(0);
    // Longer than the 3 second timer, so the second scene runs out while the game is paused. A
    // leftover timer from the first scene could push the story too far, hence the exact ID of 2.
    RunFor(3.5);
    Time::SetScale(1);
    Settle();
    EXPECT_EQ(StepID(), 2);
    EXPECT_EQ(PlayerSpeed(), 1);
    EXPECT_TRUE(HudShown());
}

// Moving the story on by hand destroys a scene that never completed; the player and the home screen come back.
TEST_F(Cutscene3DStepsTest, AHeldSceneDestroyedBeforeItsEndStillGivesThePlayerBack) {
    // Settle takes far less than 30 seconds, so the timer cannot be what frees the player here.
    AddQuest({Shot("CutScene3DStep", 30, 1)});
    Begin();
    ASSERT_EQ(PlayerSpeed(), 0);
    Current().GetObject().Destroy();
    Settle();
    EXPECT_EQ(PlayerSpeed(), 1);
    EXPECT_TRUE(HudShown());
}

TEST_F(Cutscene3DStepsTest, AStageThatEndsAHeldSceneEarlyStillLetsThePlayerWalk) {
    AddQuest({Shot("CutScene3DStep", 30, 1), Stages(1)});
    Begin();
    // Ends the stage through the general progress call instead of the scene's own NextStep, so the
    // release of the player must not depend on NextStep.
    Current().NextQuestStepProgress(true);
    Settle();
    EXPECT_EQ(StepID(), 1);
    EXPECT_EQ(PlayerSpeed(), 1);
}

TEST_F(Cutscene3DStepsTest, AShotMovesOnOneStageByItsTimerOrByItsCallButNotBoth) {
    // With three stages, a second advance would show up as progress 2 instead of ending the step
    // unnoticed.
    AddQuest({Shot("IntroCutscene3DStep", 6, 3)});
    Begin();
    RunFor(5.5);
    EXPECT_EQ(Current().QuestStepProgress(), 0);
    RunFor(1);
    EXPECT_EQ(Current().QuestStepProgress(), 1);
    EXPECT_FALSE(HudShown());
    dynamic_cast<IntroCutscene3DStep&>(Current()).NextStep();
    EXPECT_EQ(Current().QuestStepProgress(), 1);
    // Unlike a held scene, this shot leaves the player free even while the HUD is hidden.
    EXPECT_EQ(PlayerSpeed(), 1);
}

TEST_F(Cutscene3DStepsTest, AFlightEndsAtItsTimelinesLastSignalAndGivesTheHomeScreenBack) {
    AddQuest({Flight(R"({"at": 3.8, "call": "OnEvent_CompleteCutscene"})"), Stages(1)});
    Begin();
    EXPECT_FALSE(HudShown());
    RunFor(3.5);
    EXPECT_EQ(StepID(), 0);
    // The signal at 3.8 is still 0.3 seconds away, and that time passes inside Settle.
    Settle();
    EXPECT_EQ(StepID(), 1);
    EXPECT_TRUE(HudShown());
}

// A held scene must end by itself; a shot that leaves the player free must keep touches from the home screen.
TEST_F(Cutscene3DStepsTest, TheBakeRefusesASceneThatEndsAtOnceOrAShotThatLetsTouchesThrough) {
    // The blocker is refused when it is absent, inactive or too small. A flight is refused when
    // its completing signal is followed by another or when it has no signals.
    const std::pair<std::string, const char*> cases[] = {
        {Shot("CutScene3DStep", 0, 1), "needs its length in timeIntro"},
        {Shot("IntroCutscene3DStep", 6, 1, ""), "full-screen touch blocker"},
        {Shot(
             "IntroCutscene3DStep", 6, 1,
             R"(, {"name": "Screen", "Canvas": {}, "children": [{"name": "Blocker", "active": false, "RectTransform": {},
                  "Image": {}}]})"),
         "full-screen touch blocker"},
        {Shot("IntroCutscene3DStep", 6, 1,
              R"(, {"name": "Screen", "Canvas": {}, "children": [{"name": "Blocker", "RectTransform": {"size": 300},
                  "Image": {}}]})"),
         "full-screen touch blocker"},
        {Flight(R"({"at": 1, "call": "OnEvent_CompleteCutscene"}, {"at": 3, "call": "OnEvent_StartCutscene"})"),
         "end with a signal that calls OnEvent_CompleteCutscene"},
        {Flight(""), "end with a signal that calls OnEvent_CompleteCutscene"},
    };
    for (const auto& [json, cause] : cases) {
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(json), true); }, FailsWith(cause)) << json;
    }
    // The same builders with valid values must parse, which ties the refusals above to the values
    // changed there.
    EXPECT_NO_THROW(ObjectTree::Parse(Json::Parse(Shot("IntroCutscene3DStep", 6, 1)), true));
    EXPECT_NO_THROW(ObjectTree::Parse(Json::Parse(Flight(R"({"at": 3.8, "call": "OnEvent_CompleteCutscene"})")), true));
}

}  // namespace
}  // namespace vx
