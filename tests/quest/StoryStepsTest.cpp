/*
 * Plays single story steps in the gameplay scene and checks what the player would notice: the
 * stage, the walking speed, whether battles may start, the bag and the elevator floors. A test
 * loads a step from JSON, calls its handlers directly in place of the talk, fight or trigger, and
 * where there is dialogue reads it to its end, since much of a step's effect waits for the last
 * line. The guards have a fixture of their own because their step starts from a saved array.
 */
#include "core/save/SavedData.h"
#include "engine/Time.h"
#include "quest/StoryStepTest.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/driver/QuestHandler.h"
#include "quest/steps/FightQuestStep.h"
#include "quest/steps/KeyCardQuestStep.h"
#include "quest/steps/Quest15DrStepCatchMonsterLegend.h"
#include "quest/steps/Quest18FightNPCStep.h"
#include "quest/steps/Quest20UpgradeCardStep.h"
#include "quest/steps/Quest22GetOutStep.h"
#include "quest/steps/Quest22RescueLegendStep.h"
#include "quest/steps/Quest9GetOutStep.h"
#include "quest/steps/TalkQuestStep.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using testing::ElementsAre;

class StoryStepsTest : public StoryStepTest {
protected:
    static float PlayerSpeed() { return Scene().player->bonusSpeed; }
    static bool CanBattle() { return Scene().canBattle; }
    // Map 3 and indoor 7 are the ids that the card steps below carry in their JSON, so both sides
    // must change together.
    static const IndoorDataRuntime& Floor(int layer) {
        return *WorldData().GetMapDataRuntime(3)->GetIndoorDataRuntime(7, layer);
    }
};

TEST_F(StoryStepsTest, EachConversationAndFightMovesOnByOneStageWithItsStageShown) {
    struct Case {
        std::string_view type;
        std::function<void(BaseQuestStep&)> ends;
    };
    const auto talk = [](BaseQuestStep& step) { dynamic_cast<TalkQuestStep&>(step).OnCompleteTalk(); };
    const auto fight = [](BaseQuestStep& step) { dynamic_cast<FightQuestStep&>(step).OnCompleteFight(); };
    const std::vector<Case> cases = {
        {"Quest7GoToGym", talk},
        {"Quest14GoToGymStep", talk},
        {"Quest8MeetDrStep", talk},
        {"Quest8MeetNPCStep", talk},
        {"Quest10GoToGym", talk},
        {"Quest12MeetNPCStep", talk},
        {"Quest17MeetNPCStep", talk},
        {"Quest18MeetNPCStep", talk},
        {"Quest19MeetNPCStep", talk},
        {"Quest23GoToGym", talk},
        {"Quest14ClearWayInGymStep", fight},
        {"Quest6TrainerFightStep",
         [](BaseQuestStep& step) { dynamic_cast<Quest6TrainerFightStep&>(step).OnCompleteTalk1(); }},
    };
    for (const Case& each : cases) {
        // Load appends a quest but begins quest 0, so the former case's quest has to go first.
        story->mainQuests.clear();
        Load(StepOf(each.type, "", "{}, {}"));
        each.ends(Current());
        EXPECT_EQ(Saved(), 1) << each.type;
        EXPECT_EQ(Shown(), 1) << each.type;
        // With two stages, the first call goes from stage 0 to 1 and this one, made from the last
        // stage, ends the step.
        each.ends(Current());
        EXPECT_TRUE(MovedOn()) << each.type;
        Current().GetObject().DestroyNow();
    }
}

TEST_F(StoryStepsTest, TheDisguisedTrainerShowsTwoStagesAtOnceWhenHeRunsAndTheWayOutEndsTheStepFromAnywhere) {
    Load(StepOf("Quest9GetOutStep", R"("dialogueAfterEspace": ["Quest_9_Out_1", "Quest_9_Out_2"])", "{}, {}, {}, {}"));
    auto& step = As<Quest9GetOutStep>();
    step.OnCompleteTalk();
    step.OnCompleteFight();
    // Talk and fight have moved the record from 0 to 2, yet the view stays at stage 0 until the
    // run is over; the two numbers may differ here.
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(Shown(), 0);
    step.OnCompleteRunAway();
    EXPECT_EQ(Shown(), 2);

    // Out before the last stage was ever shown; the player may walk while it is said.
    step.OnGetOut();
    EXPECT_FALSE(CanBattle());
    EXPECT_EQ(PlayerSpeed(), 1);
    ReadDialogue();
    EXPECT_TRUE(CanBattle());
    EXPECT_TRUE(MovedOn());
}

TEST_F(StoryStepsTest, TheEscapeHoldsThePlayerWhileItIsSaidAndEndsTheStepFromItsFirstStage) {
    Load(StepOf("Quest22GetOutStep", R"("dialogueAfterEspace": ["Quest_22_Out"])", "{}, {}, {}"));
    As<Quest22GetOutStep>().OnGetOut();
    EXPECT_FALSE(CanBattle());
    EXPECT_EQ(PlayerSpeed(), 0);
    ReadDialogue();
    EXPECT_TRUE(CanBattle());
    EXPECT_EQ(PlayerSpeed(), 1);
    EXPECT_TRUE(MovedOn());
}

TEST_F(StoryStepsTest, TheCageTalkHoldsTheWorldUntilItsLastLineAndThePanelEndsTheStep) {
    Load(StepOf("Quest22RescueLegendStep", R"("talkDialogues": ["Quest_22_Cage_1", "Quest_22_Cage_2"])"));
    auto& step = As<Quest22RescueLegendStep>();
    step.StartPlayDialogue();
    EXPECT_EQ(PlayerSpeed(), 0);
    EXPECT_EQ(Shown(), 0);
    ReadDialogue();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(PlayerSpeed(), 1);
    EXPECT_TRUE(CanBattle());
    step.OnInteractControlPanel();
    EXPECT_TRUE(MovedOn());
}

TEST_F(StoryStepsTest, TheChainSceneEndsAfterItsSecondsOfRealTimeEvenWhileTheGameIsPaused) {
    Load(StepOf("Quest15DrStepCatchMonsterLegend", R"("chainObject": "Chains")", "{}, {}",
                R"({"name": "Chains", "active": false})"));
    As<Quest15DrStepCatchMonsterLegend>().PlayCatchMonsterSequence();
    EXPECT_TRUE(Child("Chains").IsActive());
    EXPECT_EQ(PlayerSpeed(), 0);
    // At scale 0 a timer on game time would stand still. The checks at 3.8 and 4.2 seconds put the
    // end of the scene between the two.
    Time::SetScale(0);
    RunFor(3.8);
    EXPECT_EQ(Shown(), 0);
    RunFor(0.4);
    // The scale goes back before the remaining checks. EXPECT does not leave the test on a
    // failure, so this is reached even when the check above fails.
    Time::SetScale(1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Child("Chains").IsActive());
    EXPECT_EQ(PlayerSpeed(), 1);
    EXPECT_TRUE(CanBattle());
}

TEST_F(StoryStepsTest, TheComputerSwapsTheCardOnlyOnceItsLinesAreRead) {
    BagData().AddItem(14, 1);
    Load(StepOf("Quest20UpgradeCardStep",
                R"("removeItemID": 14, "getItemID": 15, "dialogueAfterUpgrades": ["Quest_20_Computer"])"));
    As<Quest20UpgradeCardStep>().OnInteractingComputer();
    EXPECT_EQ(PlayerSpeed(), 0);
    // Nothing is exchanged yet: the swap belongs to the end of the dialogue, so card 14 still
    // counts while the lines are on show.
    EXPECT_EQ(BagData().CountOf(14), 1);
    ReadDialogue();
    EXPECT_EQ(BagData().CountOf(14), 0);
    EXPECT_EQ(BagData().CountOf(15), 1);
    EXPECT_EQ(RewardRows().size(), 1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(PlayerSpeed(), 1);
}

TEST_F(StoryStepsTest, AKeyCardShowsInThePopupFirstAndReachesTheBagWithItsFloorsWhenTheLinesEnd) {
    Load(StepOf("Quest19FightNPCStep", R"("getItemID": 14, "mapID": 3, "indoorID": 7, "indoorLayer1": 0,
        "indoorLayer2": 1, "dialogueAfterUpgradeCards": ["Quest_19_Card"])",
                "{}, {}, {}"));
    auto& step = As<Quest19FightNPCStep>();
    step.OnCompeleteFight();
    step.StartDialogue();
    EXPECT_EQ(RewardRows().size(), 1);
    EXPECT_EQ(BagData().CountOf(14), 0);
    EXPECT_FALSE(Floor(1).unlockInElevator);
    ReadDialogue();
    EXPECT_EQ(BagData().CountOf(14), 1);
    for (const int layer : {0, 1}) {
        EXPECT_TRUE(Floor(layer).unlockInElevator) << layer;
        EXPECT_TRUE(Floor(layer).appearInElevator) << layer;
    }
    EXPECT_EQ(Shown(), 2);
}

TEST_F(StoryStepsTest, TheLastCardOpensOneFloorAndTakesAnotherFromTheElevatorAtOnce) {
    BagData().AddItem(16, 1);
    // Floor gives a const reference, so floor 2 is opened through a mutable one. It has to start
    // open for the last check to show that the step closed it.
    auto& open = *WorldData().GetMapDataRuntime(3)->GetIndoorDataRuntime(7, 2);
    open.unlockInElevator = open.appearInElevator = true;
    Load(StepOf("Quest23MeetNPC", R"("removeItemID": 16, "getItemID": 17, "mapID": 3, "indoorID": 7,
        "indoorLayerUnlock": 4, "indoorLayerLock": 2, "dialogueAfterUpgradeCards": ["Quest_23_Card"])",
                "{}, {}, {}"));
    auto& step = As<Quest23MeetNPC>();
    step.OnCompleteTalk();
    step.StartDialogue();
    ReadDialogue();
    EXPECT_EQ(BagData().CountOf(16), 0);
    EXPECT_EQ(BagData().CountOf(17), 1);
    EXPECT_TRUE(Floor(4).unlockInElevator && Floor(4).appearInElevator);
    EXPECT_FALSE(Floor(2).unlockInElevator || Floor(2).appearInElevator);
}

TEST_F(StoryStepsTest, TheChiefGuardsCardReplacesTheOldOneEvenWhenTheBagHadNone) {
    Load(StepOf("Quest21FightNPCStep", R"("removeItemID": 14, "getItemID": 15, "mapID": 3, "indoorID": 7,
        "indoorLayer": 2, "dialogueAfterUpgradeCards": ["Quest_21_Card"])",
                "{}, {}, {}"));
    // No card 14 is added beforehand, unlike in the computer test, and card 15 must still arrive.
    As<Quest21FightNPCStep>().OnCompeleteFight();
    As<Quest21FightNPCStep>().StartDialogue();
    ReadDialogue();
    EXPECT_EQ(BagData().CountOf(15), 1);
    EXPECT_TRUE(Floor(2).unlockInElevator);
    EXPECT_EQ(Shown(), 2);
}

// Loads the step with three guards from a chosen saved array and beats them one at a time. The
// array has one flag per guard, in the order of npcsInQuestStep, and the stage moves on with the
// win that leaves the flags of all three set.
class GuardsTest : public StoryStepsTest {
protected:
    /// Three guards east of the player, nearest last, and the arrow.
    void LoadGuards(std::vector<bool> saved = {}) {
        const Vec3 player = Scene().player->Position();
        std::string guards;
        for (int i = 0; i < 3; ++i) {
            // The x offsets come to 9, 6 and 3 for guards 0, 1 and 2. Each text starts with a
            // comma because it follows the arrow in the children list.
            guards += fmt::format(R"(, {{"name": "Guard{}", "position": [{}, {}, {}], "NpcController": {{}}}})", i,
                                  player.x + 9 - 3 * i, player.y, player.z + 1);
        }
        AddQuest({StepOf("Quest18FightNPCStep", R"("npcNeedFightCount": 3, "arrowTut": "Arrow",
                   "customInits": "InitCustom", "npcsInQuestStep": ["Guard0", "Guard1", "Guard2"])",
                         R"({"onComponentEventStart": {"target": "Arrow", "call": "SetActive", "arg": true}}, {})",
                         R"({"name": "Arrow", "active": false})" + guards),
                  Stages(1)});
        // Begin has no argument for the flags, so the start is done here by hand. The order
        // matters: the record is emptied, the flags go in, and only then does InitAsync load the
        // step that reads them.
        QuestData() = {};
        QuestData().currentMainQuestID = 0;
        QuestData().GetCurrentMainQuest(story->TotalMainQuest())->questStep.questStepDigits = std::move(saved);
        const AsyncHandle loading = QuestHandler::InitAsync();
        RunFor(0.2);
        QuestHandler::StartQuests();
        Step();
    }
    Quest18FightNPCStep& Step18() const { return As<Quest18FightNPCStep>(); }
    void Beat(int guard) {
        // OnCompleteFight is not told who lost, so the flag has to be set before the call for the
        // step to count this guard.
        Step18().QuestStepBitDigits()[guard] = true;
        Step18().OnCompleteFight();
        Step();
    }
    Object& Arrow() const { return Child("Arrow"); }
    Vec3 ArrowHeading() const { return Arrow().Forward(); }
};

TEST_F(GuardsTest, GuardsAreBeatenInAnyOrderAndTheArrowLeadsToTheNearestOneLeft) {
    LoadGuards();
    EXPECT_THAT(Step18().QuestStepBitDigits(), ElementsAre(false, false, false));
    Step();
    ASSERT_TRUE(Arrow().IsActive());
    EXPECT_THAT(Arrow().Position(), IsNear(Scene().player->Position()));
    // Guard 2 is placed 3 along x and 1 along z from the player, so a level unit heading has x = 3
    // / sqrt(10), about 0.95.
    EXPECT_GT(ArrowHeading().x, 0.9f);

    Beat(2);
    EXPECT_EQ(Shown(), 0);
    Beat(0);
    EXPECT_EQ(Shown(), 0);
    Beat(1);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(GuardsTest, TheArrowHidesOnceNoGuardIsLeft) {
    // The stage with the arrow comes back after a restart with every guard already beaten.
    LoadGuards({true, true, true});
    Step(2);
    EXPECT_FALSE(Arrow().IsActive());
}

TEST_F(GuardsTest, ASavedArrayTooShortStartsAfreshAndALongerOneCountsOnlyTheGuards) {
    // One flag for three guards: the whole array is dropped, its true included, and three false
    // ones take its place.
    LoadGuards({true});
    EXPECT_THAT(Step18().QuestStepBitDigits(), ElementsAre(false, false, false));
    Current().GetObject().DestroyNow();

    // A longer array is kept; the entry past the guards must not hold the step back.
    story->mainQuests.clear();
    // Flags 0 and 1 are set, so one win over guard 2 completes the three, while the fourth stays
    // false.
    LoadGuards({true, true, false, false});
    EXPECT_EQ(Step18().QuestStepBitDigits().size(), 4);
    Beat(2);
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
}  // namespace vx
