/*
 * Drives the quest handler through whole stories: steps follow each other, a finished quest pays
 * its rewards and opens the next, and bad saved records are refused with a logged error. AddQuest
 * describes a quest as a list of step templates, Begin starts at a given quest, step and progress,
 * and Settle lets the fade between steps finish. Until Settle has run, the old step is still the
 * current one, which is why repeated completion calls can reach it.
 */
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "core/startup/SingletonSceneManager.h"
#include "quest/QuestTest.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestInfoUI.h"
#include "ui/home/HomeScreen.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {
namespace {

using testing::ElementsAre;

constexpr int STARTER = 10;
constexpr int RUNNER_UP = 2;
constexpr int BALL = 70;

using QuestHandlerTest = QuestTest;

TEST_F(QuestHandlerTest, StepsFollowEachOtherAndAFinishedQuestPaysAndLeadsToTheNext) {
    const int coins = UserData().Coin();
    // Two steps, of one and two stages, and a reward of each sort the handler tells apart: a
    // monster, coins, an item, permanent and timed equipment, and an egg that shares the item's
    // id.
    AddQuest({Stages(1), Stages(2)},
             {{.assetID = RUNNER_UP, .ammountOrExpiredMin = 4, .isMonster = true},
              {.ammountOrExpiredMin = 100, .bagAssetType = BagAssetType::Coin},
              {.assetID = BALL, .ammountOrExpiredMin = 3},
              {.assetID = 0, .ammountOrExpiredMin = 0, .bagAssetType = BagAssetType::Equipment},
              {.assetID = 1, .ammountOrExpiredMin = 90, .bagAssetType = BagAssetType::Equipment},
              {.assetID = BALL, .ammountOrExpiredMin = 1, .bagAssetType = BagAssetType::Egg}});
    AddQuest({Stages(1)});
    Begin();
    EXPECT_EQ(QuestData().GetCurrentNavigateQuest().get(), Current().QuestDataRuntimeOf());
    // Start and end of a step are reported under the same name, with the quest's and the step's
    // number in two digits each, so only their order tells them apart.
    EXPECT_THAT(TakeQuestEvents(), ElementsAre("Quest_Start_00_00"));

    int stepsDone = 0, questsDone = 0;
    QuestHandler::OnCompleteQuestStep().Add(&Scene(), [&] { ++stepsDone; });
    QuestHandler::OnCompleteQuest().Add(&Scene(), [&] { ++questsDone; });
    Current().NextQuestStepProgress(true);
    Settle();
    EXPECT_EQ(QuestData().GetCurrentMainQuest(2)->questStep.questStepID, 1);
    EXPECT_EQ(Current().CurrentProgressComponentIndex(), 0);
    // The finished step's end comes before the new one's start.
    EXPECT_THAT(TakeQuestEvents(), ElementsAre("Quest_Start_00_00", "Quest_Start_00_01"));

    // The second step has stages 0 and 1, so progress 2 lies past its last stage and completes it,
    // and with it the quest.
    Current().SetQuestStepProgress(2, true);
    Settle();
    // Two steps were finished, yet this counter stands at 1: the last step of a quest is announced
    // through OnCompleteQuest instead.
    EXPECT_EQ(stepsDone, 1);
    EXPECT_EQ(questsDone, 1);
    EXPECT_EQ(QuestData().currentMainQuestID, 1);
    EXPECT_TRUE(
        QuestData()
            .listMainQuestDataCompleteRuntime.FindIf([](const QuestDataRuntime& quest) { return quest.questId == 0; })
            ->isCompleted);
    EXPECT_EQ(Current().QuestID(), 1);
    EXPECT_EQ(QuestData().GetCurrentNavigateQuest().get(), Current().QuestDataRuntimeOf());
    EXPECT_TRUE(OtherData().notifyQuest);
    // A new quest starts before the old one ends.
    EXPECT_THAT(TakeQuestEvents(), ElementsAre("Quest_Start_01_00", "Quest_Start_00_01"));

    ASSERT_EQ(UserData().unlockedMonsters.size(), 2);
    EXPECT_EQ(UserData().unlockedMonsters.front()->id, RUNNER_UP);
    // The balance is compared with the one read before the quest, so the starting amount does not
    // matter.
    EXPECT_EQ(UserData().Coin(), coins + 100);
    // The egg names the same id and grants nothing.
    EXPECT_EQ(BagData().GetItem(BALL)->count, 3);
    // Zero minutes grant the equipment for good, while the 90 of the next one set a date 90
    // minutes from now.
    EXPECT_FALSE(BagData().GetEquipment(0)->haveExpired);
    const auto timed = BagData().GetEquipment(1);
    EXPECT_TRUE(timed->haveExpired);
    EXPECT_NEAR((timed->expiredDate - RealTimeCounter::Now()).TotalMinutes(), 90, 0.1);
    EXPECT_TRUE(Gui().collectionPopup->IsActive());
}

TEST_F(QuestHandlerTest, TheLastStepOfTheStoryEndsNavigationAndLeavesNothingToLoad) {
    AddQuest({Stages(1)});
    Begin();
    // Takes the start event out of the list, so that the check below sees just what the completion
    // sends, which for the story's last step is nothing.
    TakeQuestEvents();
    Current().CompleteQuestStep();
    Settle();
    EXPECT_FALSE(HasStep());
    EXPECT_EQ(QuestData().GetCurrentNavigateQuest(), nullptr);
    EXPECT_FALSE(Gui().collectionPopup->IsActive());
    EXPECT_TRUE(TakeQuestEvents().empty());

    // With no step left to load, the handle must still complete, or whoever waits for it would
    // wait for ever.
    const AsyncHandle loading = QuestHandler::InitAsync();
    RunFor(0.2);
    EXPECT_TRUE(loading->IsDone());
    EXPECT_FALSE(HasStep());
}

// A cutscene's timer and its button, or a progress call during the fade, must not skip the step after.
TEST_F(QuestHandlerTest, AStepIsCompletedOnceHoweverOftenItAsks) {
    AddQuest({Stages(1), Stages(1), Stages(1)});
    Begin();
    // This reference is good only until Settle, which replaces the step; the later checks ask for
    // Current again. Had a repeated call counted, the saved step would be 2 instead of 1.
    BaseQuestStep& first = Current();
    first.NextQuestStepProgress(true);
    first.CompleteQuestStep();
    first.NextQuestStepProgress(true);
    first.SetQuestStepProgress(0, true);
    Settle();
    EXPECT_EQ(QuestData().GetCurrentMainQuest(1)->questStep.questStepID, 1);
    EXPECT_EQ(Current().QuestStepProgress(), 0);
}

TEST_F(QuestHandlerTest, ASavedProgressPastTheLastStageCompletesAtOnceWithoutAMarker) {
    AddQuest({Stages(2), Stages(1)});
    // Progress 5 exceeds the two stages of step 0, so the step ends at once and the story goes on
    // with step 1 at progress 0.
    Begin(0, 0, 5);
    Settle();
    EXPECT_EQ(QuestData().GetCurrentMainQuest(1)->questStep.questStepID, 1);
    EXPECT_EQ(Current().QuestStepProgress(), 0);
}

TEST_F(QuestHandlerTest, ANegativeSavedProgressReadsAsTheFirstStage) {
    AddQuest({Stages(2)});
    Begin(0, 0, -3);
    EXPECT_EQ(Current().QuestStepProgress(), 0);
    EXPECT_EQ(Current().CurrentProgressComponentIndex(), 0);
}

/// A record or template that the story cannot serve is logged, and leaves the scene running without a step.
struct BrokenStep {
    const char* name;
    // The step id as saved; the quest has a single step, so 0 is the one valid value.
    int step;
    const char* json;
    // A part of the expected message, compared with the last error logged, so errors logged before
    // it do not matter.
    const char* error;
};

class BrokenStepTest : public QuestTest, public testing::WithParamInterface<BrokenStep> {};

TEST_P(BrokenStepTest, IsLoggedAndLeavesNoStep) {
    AddQuest({GetParam().json});
    Begin(0, GetParam().step);
    EXPECT_FALSE(HasStep());
    const auto errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), testing::HasSubstr(GetParam().error));
}

// The name becomes part of the test's name, for which GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Saved, BrokenStepTest,
                         testing::Values(BrokenStep{"UnknownStep", 4, "{}", "has no step 4"},
                                         BrokenStep{"NegativeStep", -1, "{}", "has no step -1"},
                                         BrokenStep{"NoStepComponent", 0, R"({"children": [{"name": "Markers"}]})",
                                                    "holds no quest step"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestHandlerTest, AStepOfAnotherRecordIsRefusedAndTheFadeStillEnds) {
    AddQuest({Stages(1), Stages(1)});
    Begin();
    BaseQuestStep& step = Current();
    auto side = std::make_shared<QuestDataRuntime>(QuestDataRuntime{.questType = QuestType::Side});
    // Gives the running step a side quest's record, so that its completion no longer matches the
    // main quest on record. The step goes away all the same, but the saved step id stays 0.
    step.Init(side, step.QuestAsset());
    step.CompleteQuestStep();
    Settle();
    EXPECT_FALSE(HasStep());
    EXPECT_EQ(QuestData().GetCurrentMainQuest(1)->questStep.questStepID, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("not the current main quest")));
    // A second fade is the probe: its operation is complete before it starts, so its callback
    // fails to run only if the refused completion left the first fade unfinished.
    bool nextFadeRan = false;
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade(
        [] {
            const AsyncHandle done = MakeAsyncHandle();
            done->Complete();
            return done;
        },
        [&] { nextFadeRan = true; });
    Settle();
    EXPECT_TRUE(nextFadeRan);
}

TEST_F(QuestHandlerTest, NavigationFollowsTheRecordItIsGiven) {
    AddQuest({Stages(1)});
    Begin();
    int told = 0;
    QuestHandler::OnChangedQuestStepNavigate().Add(&Scene(), [&] { ++told; });
    QuestHandler::SetNavigateQuest(nullptr);
    EXPECT_FALSE(Current().IsNavigated());
    EXPECT_FALSE(Gui().homeScreen->questInfoUI->IsActive());
    QuestHandler::SetNavigateQuest(Current().SharedQuestDataRuntime());
    EXPECT_TRUE(Current().IsNavigated());
    // Clearing the navigated quest counts as a change too, so two calls make two notifications.
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace vx
