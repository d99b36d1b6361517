#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "progression/upgrade/UpgradeMonsterPanel.h"
#include "progression/upgrade/UpgradeScreen.h"
#include "quest/StoryStepTest.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/driver/QuestHandler.h"
#include "quest/steps/FoodContainerQuest.h"
#include "quest/steps/Quest1CollectAppleStep.h"
#include "quest/steps/Quest2CollectOrbStep.h"
#include "ui/home/BottomPanel.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/TutBase.h"
#include "world/objects/Food.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using testing::ElementsAre;

class ApplesTest : public StoryStepTest {
protected:
    /// Five apples in a row east of the player, the last one under its feet, picked in stage 0; stage 1 is the
    /// feeding lesson.
    void LoadApples(std::vector<bool> saved = {}, int progress = 0) {
        const Vec3 at = Scene().player->Position();
        std::string apples;
        for (int i = 0; i < 5; ++i) {
            apples += fmt::format(R"({}{{"name": "Apple{}", "position": [{}, 0, 0], "Food": {{}},
                "SphereCollider": {{"isTrigger": true, "radius": 0.5}}}})",
                                  i == 0 ? "" : ", ", i, 16 - 4 * i);
        }
        AddQuest({StepOf("Quest1CollectAppleStep", R"("appleContainer": "Apples", "arrowTut": "Arrow",
                   "customInits": "InitCustom", "gameObjectsInQuestStep": ["Apples"])",
                         R"({"customComponents": [{"targetWorldID": 0, "targetIndoorID": -1,
                              "gameObjectCustomComponents": [{"gameObject": "Apples", "isCulling": false}],
                              "eventComponent": {"target": "Arrow", "call": "SetActive", "arg": true}}]},
                            {"onComponentEventStart": "StartTutUpgrade"})",
                         fmt::format(R"({{"name": "Arrow", "active": false}},
                            {{"name": "Apples", "position": [{}, {}, {}], "FoodContainerQuest": {{
                              "foods": ["Apple0", "Apple1", "Apple2", "Apple3", "Apple4"],
                              "quest1CollectAppleStep": "^"}}, "children": [{}]}})",
                                     at.x, at.y, at.z, apples)),
                  Stages(1)});
        QuestData() = {};
        QuestData().currentMainQuestID = 0;
        auto record = QuestData().GetCurrentMainQuest(story->TotalMainQuest());
        record->questStep.questStepDigits = std::move(saved);
        record->questStep.questStepProgress = progress;
        const AsyncHandle loading = QuestHandler::InitAsync();
        RunFor(0.2);
        QuestHandler::StartQuests();
        Step();
    }
    FoodContainerQuest& Apples() const { return Child("Apples").Require<FoodContainerQuest>(); }
    Food& Apple(int i) const { return *Apples().foods.at(i); }
    std::vector<bool> ApplesShown() const {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i) shown.push_back(Apple(i).IsActive());
        return shown;
    }
};

TEST_F(ApplesTest, TakenApplesStayTakenAndTheStepMovesOnAtTheLastOneInAnyOrder) {
    const int food = UserData().Food();
    LoadApples({true, false, true, false, false});
    // The apple under the player is drawn in and eaten by its own pick-up, which also pays a food.
    RunFor(2);
    EXPECT_THAT(ApplesShown(), ElementsAre(false, true, false, true, false));
    EXPECT_EQ(UserData().Food(), food + 1);
    EXPECT_EQ(Shown(), 0);

    Apples().OnCollectFoods(Apple(3));
    EXPECT_EQ(Shown(), 0);
    Apples().OnCollectFoods(Apple(1));
    EXPECT_EQ(Shown(), 1);
    EXPECT_THAT(Current().QuestDataRuntimeOf()->questStep.questStepDigits, ElementsAre(true, true, true, true, true));
}

TEST_F(ApplesTest, TheArrowLeadsToTheNearestAppleAndHidesWithNoneLeft) {
    LoadApples({false, false, false, true, true});
    Step();
    Object& arrow = Child("Arrow");
    ASSERT_TRUE(arrow.IsActive());
    // Apple 2 stands 8 east of the player.
    EXPECT_THAT(arrow.Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(Apples().GetClosestFoot(Scene().player->Position()), &Apple(2));

    // A longer saved array is kept, and only the apples' flags decide.
    Current().GetObject().DestroyNow();
    story->mainQuests.clear();
    LoadApples({true, true, true, true, false, false});
    EXPECT_EQ(Current().QuestDataRuntimeOf()->questStep.questStepDigits.size(), 6);
    Apples().OnCollectFoods(Apple(4));
    EXPECT_EQ(Shown(), 1);
    Step();
    EXPECT_EQ(Apples().GetClosestFoot(Scene().player->Position()), nullptr);
}

TEST_F(ApplesTest, TheFeedingLessonStartsAgainFromHomeUntilTheFeedIsTapped) {
    LoadApples({true, true, true, true, true}, 1);
    EXPECT_TRUE(OtherData().showUpgradeBtn);
    EXPECT_EQ(Gui().tutBase->targetButton.Get(), Gui().bottomPanel->btnUpgrade.Get());

    // Away and back without the lesson: the stage starts again, and its return action is not lost.
    Gui().ShowUpgradeScreen();
    RunFor(1);
    Gui().ShowHomeScreen();
    RunFor(1);
    EXPECT_EQ(Saved(), 1);
    Gui().ShowUpgradeScreen();
    RunFor(1);
    Gui().ShowHomeScreen();
    RunFor(1);
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(Shown(), 1);

    // The lesson points at the first creature and then at its feed button, whose tap moves the step on.
    Gui().bottomPanel->OnClick_UpgradeBtn();
    RunFor(1);
    EXPECT_EQ(Saved(), 1);
    Gui().tutBase->OnClick_ButtonForcus();
    RunFor(1);
    EXPECT_EQ(Gui().tutBase->targetButton.Get(), Gui().upgradeScreen->vornixPanel->feedx10Btn.Get());
    Gui().tutBase->OnClick_ButtonForcus();
    RunFor(1);
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(Shown(), 1);
    Gui().bottomPanel->OnClick_HomeBtn();
    EXPECT_TRUE(MovedOn());
}

// Each apple is one food: the story's apples must pay the first level of whichever starter the player chose.
TEST_F(ApplesTest, TheStorysApplesPayEveryStartersFirstLevel) {
    const Json step = Json::Parse(ReadFile(Assets::Locate("quests/01-0-apples", ObjectTree::EXTENSION)));
    std::size_t apples = 0;
    for (const Json& child : step.Find("children")->AsArray()) {
        if (const Json* container = child.Find("FoodContainerQuest"))
            apples = container->Find("foods")->AsArray().size();
    }
    ASSERT_GT(apples, 0);
    for (const int starter : {2, 10, 16})
        EXPECT_LE(DataConfigManager::Instance()->GetCost(starter, 0).food, static_cast<int>(apples)) << starter;
}

class OrbTest : public StoryStepTest {
protected:
    OrbTest() {
        Load(StepOf("Quest2CollectOrbStep", R"("dialogContent": ["Quest_2_Orb_1", "Quest_2_Orb_2"])",
                    R"({}, {"onComponentEventStart": "OnStartQuestCustom"})"),
             1);
    }
};

TEST_F(OrbTest, TheOrbPaysWhenItsLinesEndAndASaveBeforeTheTapIsNotPaidTwice) {
    const int food = UserData().Food();
    const int coins = UserData().Coin();
    EXPECT_TRUE(RewardRows().empty());
    ReadDialogue();
    EXPECT_THAT(RewardRows(), ElementsAre("1", "40", "10"));
    EXPECT_EQ(BagData().CountOf(Quest2CollectOrbStep::ORB_ITEM), 1);
    EXPECT_EQ(UserData().Food(), food + 40);
    EXPECT_EQ(UserData().Coin(), coins + 10);
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(Shown(), 1);

    // Quit with the popup up: the next launch goes past the orb and pays nothing more.
    Restart();
    EXPECT_TRUE(MovedOn());
    EXPECT_EQ(UserData().Food(), food + 40);
    EXPECT_EQ(BagData().CountOf(Quest2CollectOrbStep::ORB_ITEM), 1);
}

TEST_F(OrbTest, TheTapOnContinueShowsWhatComesAfterTheOrb) {
    ReadDialogue();
    Continue();
    EXPECT_TRUE(MovedOn());
}

TEST_F(OrbTest, LinesThatABattleOrAnotherSpeakerCutShortAreReadAgainOnceTheBubbleIsFree) {
    // A battle hides the home screen in the middle of the lines.
    Gui().homeScreen->SetActive(false);
    RunFor(0.5);
    EXPECT_FALSE(Bark().IsSequenceRunning());
    Gui().homeScreen->SetActive(true);
    RunFor(0.1);
    EXPECT_TRUE(Bark().IsSequenceRunning());

    // Someone else's line takes the bubble: the orb's lines wait for it and then start over, or the orb would never
    // be handed out.
    Bark().ShowSequenceTexts({"Npc_Hello"}, {});
    RunFor(0.5);
    ReadDialogue();
    EXPECT_THAT(RewardRows(), ElementsAre("1", "40", "10"));
}

}  // namespace
}  // namespace vx
