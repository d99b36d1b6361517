/*
 * Checks the people and creatures of the world: their patrol paths, the typing of their lines, the
 * speech bubble, and how they notice, hold, fight and release the player. The first tests need the
 * engine alone; NpcTest runs in the first world, looks NPCs up by id and has helpers to walk up,
 * tap through lines and finish a battle. The usual order is Meet or Enter, TapThrough, Fight,
 * TapThrough. While an NPC is engaged it holds shared state such as the player's speed, the main
 * panel and the permission for battles, so many tests end by checking that this was given back.
 */
#include "battle/state/BattleState.h"
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/canvas/Image.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/text/Label.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "platform/Platform.h"
#include "quest/dialogue/AnimatedLabel.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/dialogue/WordWriting.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/npc/Content.h"
#include "world/npc/EnemyController.h"
#include "world/npc/EnemyPath.h"
#include "world/npc/NpcDynamic.h"
#include "world/npc/NpcMonsterNormal.h"
#include "world/npc/NpcPath.h"
#include "world/npc/NpcTrainerFollow.h"
#include "world/npc/NpcTrainerNormal.h"
#include "world/npc/PatrolPath.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// NPCs of the first world.
constexpr int TRAINER = 10;
constexpr int GATE = 200;
constexpr int WILD = 43;
constexpr int WALKER = 14;
constexpr int CHASER = 51;
constexpr int FARMER = 0;
// The item that stands for Ticket_Legend_1, both as a trainer's gift and as what a gate asks for.
constexpr int TICKET = 131;
constexpr int BICYCLE = 1;

// The visits include the starting waypoint, so seven visits mean six moves.
struct PathCase {
    PatrolPathMode mode;
    int waypoints;
    std::vector<int> visits;
};

class PatrolPathTest : public EngineTest, public testing::WithParamInterface<PathCase> {};

TEST_P(PatrolPathTest, TheNextWaypointFollowsTheMode) {
    const auto& [mode, waypoints, visits] = GetParam();
    PatrolPath& path = Spawn("{}").Add<PatrolPath>();
    path.patrolPathMode = mode;
    for (int i = 0; i < waypoints; ++i) path.AddWaypoint(Vec3(static_cast<float>(i), 0, 0));
    std::vector<int> seen = {path.CurrentPoint()};
    while (seen.size() < visits.size()) {
        path.TryNextPoint();
        seen.push_back(path.CurrentPoint());
    }
    EXPECT_EQ(seen, visits);
}

// Back and forth turns at the ends without visiting them twice: 0, 1, 2, 1, 0. With a single
// waypoint, each mode has to stay on 0 and not step outside the list.
INSTANTIATE_TEST_SUITE_P(Modes, PatrolPathTest,
                         testing::Values(PathCase{PatrolPathMode::BackAndForth, 3, {0, 1, 2, 1, 0, 1, 2}},
                                         PathCase{PatrolPathMode::BackAndForth, 1, {0, 0, 0}},
                                         PathCase{PatrolPathMode::Loop, 3, {0, 1, 2, 0, 1}},
                                         PathCase{PatrolPathMode::Loop, 1, {0, 0, 0}},
                                         PathCase{PatrolPathMode::Roaming, 1, {0, 0, 0}}));

TEST_F(EngineTest, ARoamingPathNeverStaysOnItsWaypoint) {
    PatrolPath& path = Spawn("{}").Add<PatrolPath>();
    path.patrolPathMode = PatrolPathMode::Roaming;
    path.AddWaypoint(Vec3(0));
    path.AddWaypoint(Vec3(1, 0, 0));
    // With two waypoints the other one is the sole valid choice; forty rounds make a random pick
    // of the same one very likely to show.
    for (int i = 0; i < 40; ++i) {
        const int before = path.CurrentPoint();
        path.TryNextPoint();
        ASSERT_NE(path.CurrentPoint(), before);
    }
}

TEST_F(EngineTest, ALineIsRevealedAsItsTagsSay) {
    Object& line = Spawn(R"({"Label": {}})");
    AnimatedLabel& label = line.Add<AnimatedLabel>();
    std::vector<std::string> told;
    label.onEmotionChange.Add([&](const std::string& tag) { told.push_back(tag); });
    label.onDialogueFinish.Add([&] { told.emplace_back("finished"); });

    // The colour tag stays in the label's text, while emote, pause and speed are taken out and
    // acted on. Spaces around the equals sign are accepted.
    label.ReadText("Hi <emote=pup_happy><color=red>you</color><pause=0.5><speed = 300>, all of you");
    EXPECT_EQ(label.GetLabel().Text(), "Hi <color=red>you</color>, all of you");
    RunFor(0.25);
    // Five characters at thirty a second, then the pause.
    EXPECT_EQ(label.GetLabel().VisibleCount(), 6);
    EXPECT_EQ(told, std::vector<std::string>{"pup_happy"});
    // The pause ends at about 0.67 s. The last 12 characters take 0.04 s at 300 a second; at
    // thirty they would take 0.4 s and not be done by now.
    RunFor(0.75);
    EXPECT_EQ(label.GetLabel().VisibleCount(), label.GetLabel().CharacterCount());
    EXPECT_EQ(told.back(), "finished");

    // Where a line may break between words nothing is typed: four letters at thirty a second.
    label.ReadText("a\u200Bb\u200Bc\u200Bd");
    // Four letters take about 0.13 s. If the three breaks were typed as well, seven characters
    // would take 0.23 s and the check would fail.
    RunFor(0.15);
    EXPECT_EQ(label.GetLabel().VisibleCount(), label.GetLabel().CharacterCount());

    // Cleared so that the "finished" of an earlier line cannot pass for this one's.
    told.clear();
    label.ReadText("A long line that a tap cuts short");
    Step();
    label.canSkip = true;
    Step(3);
    // A tap reveals up to a fixed count, which may be more than a short line has, hence "at least"
    // and not "equal".
    EXPECT_GE(label.GetLabel().VisibleCount(), label.GetLabel().CharacterCount());
    EXPECT_EQ(told, std::vector<std::string>{"finished"});

    // A tap shows no more than the first 500 characters of a longer line.
    label.ReadText(std::string(600, 'a'));
    Step();
    label.canSkip = true;
    Step(3);
    EXPECT_EQ(label.GetLabel().VisibleCount(), AnimatedLabel::SKIP_REVEAL);
}

TEST_F(EngineTest, ATagWhoseNumberIsNoFiniteOneChangesNothing) {
    AnimatedLabel& label = Spawn(R"({"Label": {}})").Add<AnimatedLabel>();
    bool isFinished = false;
    label.onDialogueFinish.Add([&] { isFinished = true; });
    // Each of these would otherwise hold the line for good: a wait that never falls due, or no speed at all.
    label.ReadText("<pause=nan>a<pause=inf>b<pause=-3>c<speed=nan>d<speed=1e400>e<pause>f");
    // Six letters at thirty a second take 0.2 s, so half a second is enough only if none of the
    // tags slowed the line down.
    RunFor(0.5);
    EXPECT_EQ(label.GetLabel().VisibleCount(), 6);
    EXPECT_TRUE(isFinished);
}

TEST_F(EngineTest, TheOwnTypewriterShowsASpanInOneStepAndTakesNoTimeAtABreakBetweenWords) {
    Object& object = Spawn(R"({"Label": {}})");
    WordWriting& typewriter = object.Add<WordWriting>();
    typewriter.leadingChar = "_";
    Label& label = *object.Get<Label>();
    label.SetText("ab<color=red>cd</color>\u200Be");
    bool isDone = false;
    typewriter.ShowTextAnimator([&] { isDone = true; });

    // A character each tenth of a second, the cursor after it; the span and the break come with the next character.
    RunFor(0.15);
    EXPECT_EQ(label.Text(), "ab_");
    RunFor(0.1);
    EXPECT_EQ(label.Text(), "ab<color=red>cd</color>\u200Be_");
    EXPECT_FALSE(isDone);
    RunFor(0.1);
    EXPECT_EQ(label.Text(), "ab<color=red>cd</color>\u200Be");
    EXPECT_TRUE(isDone);
}

class NpcTest : public GameplayTest {
protected:
    /// From where a walk up to an NPC starts, outside the volumes where they notice the player.
    static constexpr Vec3 RUN_UP{0, 0, 3};

    NpcTest() = default;

    // Looks the NPC up in the loaded outdoor map. The check names the missing id before the
    // pointer is used.
    static NpcController& Npc(int id) {
        NpcController* npc = Scene().worldMapController->mainMapController->GetNpcControllerWithID(id);
        Expect(npc != nullptr, "the first world has no NPC {}", id);
        return *npc;
    }
    static BarkUI& Bark() { return *Gui().homeScreen->barkUI; }
    static PlayerController& Player() { return *Scene().player; }

    /// Puts the player in front of the NPC, inside the volume where it notices the player. A trainer takes no notice
    /// of a player placed in its sight, so the player walks up to it.
    void Meet(NpcController& npc, float distance = 0.6f) {
        Approach(npc, npc.character->Position() + Vec3(0, 0, -distance));
    }
    /// Into a gate's area, which lies across the passage where the NPC stands.
    void Enter(NpcController& gate) { Approach(gate, gate.Position() + Vec3(0, 0, -0.2f)); }
    // Puts a trainer's visitor 3 units short along z and walks the rest: for a goal at z = 9.4 the
    // walk starts at 6.4. The two steps before it let the world see the player outside first. For
    // other NPCs the player is placed at the goal directly.
    void Approach(NpcController& npc, const Vec3& there) {
        const bool isTrainer = dynamic_cast<NpcTrainer*>(&npc) != nullptr;
        Player().SetPosition(isTrainer ? there - RUN_UP : there);
        Step(2);
        if (isTrainer) WalkTo(there);
    }
    // Places the player well away, then waits a second, because the NPC finds out by itself that
    // the player has gone.
    void Leave() {
        Player().SetPosition(Vec3(19, 0, 6));
        RunFor(1);
    }
    /// Waits for the NPC to speak, and taps the bubble until it has closed.
    void TapThrough() {
        // Both loops are bounded, so an NPC that stays silent or a bubble that will not close
        // fails the assertion below and does not hang the test.
        for (int frames = 0; frames < 240 && !Bark().IsShowing(); ++frames) Step();
        for (int taps = 0; taps < 10 && Bark().IsShowing(); ++taps) {
            Tap(CenterOf("Skip"));
            RunFor(0.1);
        }
        ASSERT_FALSE(Bark().IsShowing());
    }
    /// Lets the battle open, and leaves it with `playerWins` as its result, as the result panels do.
    void Fight() {
        ASSERT_EQ(Scene().state, GameState::Battle);
        RunFor(1);
        // Must be set before the return, which passes the result on to the NPC.
        Scene().battleState->isWin = playerWins;
        Scene().ReturnFromBattle();
        RunFor(0.2);
        ASSERT_NE(Scene().state, GameState::Battle);
    }

    // Tests that want a defeat clear this before they call Fight.
    bool playerWins = true;

    /// A blocker across the way at (30, 12), between two points.
    static NpcPath& SpawnBlocker() {
        Object& root = Spawn(R"({"position": [30, 0, 12], "children": [
            {"name": "Points", "children": [{"position": [-1, 0, 0]}, {"position": [1, 0, 0]}]},
            {"name": "Trigger", "SphereCollider": {"isTrigger": true, "radius": 0.8, "owner": ".."}}]})");
        NpcPath& blocker = root.Add<NpcPath>();
        // Also the key in the platform settings under which the opened way is stored as 1.
        blocker.npcNameID = "test_blocker";
        blocker.pathRoot = *root.Find("Points");
        blocker.trigger = root.Find("Trigger")->Require<Collider>();
        blocker.character = Template<EnemyController>("people/cast/farmer").Instantiate(&root);
        return blocker;
    }
};

TEST_F(NpcTest, ABubbleTypesEachLineAndATapFinishesThenAdvancesIt) {
    int done = 0;
    Bark().ShowSequenceTexts({"Meadow_FarmerBram_1", "Meadow_Posy_1"}, [&] { ++done; });
    Label& line = Bark().wordWriting->animatedLabel->GetLabel();
    // Too few frames to type the line, so the first tap finishes it and the second goes on to the
    // next.
    Step(2);
    EXPECT_LT(line.VisibleCount(), line.CharacterCount());
    Tap(CenterOf("Skip"));
    Step(2);
    EXPECT_GE(line.VisibleCount(), line.CharacterCount());
    Tap(CenterOf("Skip"));
    Step(2);
    EXPECT_EQ(line.PlainText(), "I'm teaching the lily pads to swim.");
    // A line that has finished by itself needs one tap.
    RunFor(2);
    Tap(CenterOf("Skip"));
    Step(2);
    EXPECT_FALSE(Bark().IsShowing());
    EXPECT_EQ(done, 1);

    Bark().ShowSequenceTexts({"Meadow_Wick_1"}, [&] { done += 10; });
    // Replaces the sequence that is still showing. The callbacks add different amounts, so 101 = 1
    // + 100 proves that the replaced one's 10 was not added.
    Bark().ShowRandomTexts({"Meadow_Posy_2"}, [&] { done += 100; });
    RunFor(3);
    Tap(CenterOf("Skip"));
    Step(2);
    EXPECT_EQ(done, 101);
}

TEST_F(NpcTest, TheSpeakerTagChoosesThePortraitTheColourAndTheTextOfTheName) {
    struct Case {
        std::string tag;
        bool player, other;
        std::string color, name;
    };
    // "pup" is the player's own portrait, the next two belong to the other side. An unknown
    // speaker gets no portrait, the same colour as "pup" and the name as written in the tag.
    for (const Case& c :
         {Case{"pup_happy", true, false, "#00CBFF", "Pup"}, Case{"boss_angry", false, true, "#E53B42", "The Boss"},
          Case{"rockford_normal", false, true, "#43D768", "Rockford"},
          Case{"stranger_sad", false, false, "#00CBFF", "stranger"}}) {
        Bark().EmotionChanger(c.tag);
        EXPECT_EQ(Bark().playerAvatar->IsActive(), c.player) << c.tag;
        EXPECT_EQ(Bark().npcAvatar->IsActive(), c.other) << c.tag;
        EXPECT_EQ(Bark().characterNameColor->GetColor(), *Color::Parse(c.color)) << c.tag;
        EXPECT_EQ(Bark().nameTxt->Text(), c.name) << c.tag;
    }
}

// ID_NAME joins id, world and room, with -1 for outdoors. The event name puts the world first,
// pads to two digits and writes "m" for outdoors; an id of three digits stays whole, as in
// 01_03_123.
TEST_F(NpcTest, TheKeysNameTheNpcByWorldAndRoom) {
    NpcController& npc = Npc(TRAINER);
    EXPECT_EQ(npc.ID_NAME(), "10_0_-1");
    EXPECT_EQ(npc.EventFirebaseNameID(), "00_m_10");
    EXPECT_EQ(npc.GetInteractEventName(), "Interact_00");
    TransformData().currentWorldID = 1;
    TransformData().currentIndoorID = 3;
    npc.id = 123;
    EXPECT_EQ(npc.ID_NAME(), "123_1_3");
    EXPECT_EQ(npc.EventFirebaseNameID(), "01_03_123");
}

TEST_F(NpcTest, ABeatenTrainerHandsOverItsGiftWithTheFightAndThenOnlyTalks) {
    auto& trainer = static_cast<NpcTrainerNormal&>(Npc(TRAINER));
    trainer.giftType = GiftType::Ticket_Legend_1;
    auto& body = static_cast<EnemyController&>(*trainer.character);
    Meet(trainer);
    EXPECT_TRUE(body.IsWarningSignShown());
    EXPECT_FALSE(Scene().canBattle);
    EXPECT_FALSE(Gui().homeScreen->mainPanel->IsActive());
    TapThrough();
    Fight();
    RunFor(0.5);
    // Quitting during the lines must lose nothing.
    EXPECT_TRUE(trainer.FIGHTED());
    EXPECT_EQ(BagData().CountOf(TICKET), 1);
    EXPECT_FALSE(Gui().collectionPopup->IsActive());
    TapThrough();
    EXPECT_TRUE(Gui().collectionPopup->IsActive());
    EXPECT_TRUE(Scene().canBattle);
    EXPECT_TRUE(Gui().homeScreen->mainPanel->IsActive());

    Leave();
    // A beaten trainer offers a talk and does not take hold of the player, so battles stay
    // allowed.
    Meet(trainer);
    EXPECT_TRUE(Bark().IsTalkBtnShown());
    EXPECT_TRUE(Scene().canBattle);
}

TEST_F(NpcTest, ABeatenTrainerLendsItsBicycleForADayWithoutAPopup) {
    auto& trainer = static_cast<NpcTrainerNormal&>(Npc(TRAINER));
    trainer.giftType = GiftType::Bike;
    Meet(trainer);
    TapThrough();
    Fight();
    RunFor(0.5);
    const auto bicycle = BagData().GetEquipment(BICYCLE);
    ASSERT_NE(bicycle, nullptr);
    EXPECT_TRUE(bicycle->haveExpired);
    // A day from now, give or take a minute for the time the test itself has used.
    EXPECT_NEAR((bicycle->expiredDate - RealTimeCounter::Now()).TotalSeconds(), 24 * 3600, 60);
    TapThrough();
    EXPECT_FALSE(Gui().collectionPopup->IsActive());
    EXPECT_EQ(NpcController::Engaged(), nullptr);
}

TEST_F(NpcTest, AfterALostBattleATrainerWaitsForThePlayerToLeave) {
    NpcController& trainer = Npc(TRAINER);
    playerWins = false;
    Meet(trainer);
    TapThrough();
    Fight();
    // Battles are allowed again before the trainer has had its say.
    EXPECT_TRUE(Scene().canBattle);
    EXPECT_EQ(NpcController::Engaged(), &trainer);
    // After these lines the player is free, but the trainer is not marked as fought and can
    // challenge again.
    TapThrough();
    EXPECT_FALSE(trainer.FIGHTED());
    EXPECT_EQ(NpcController::Engaged(), nullptr);
    EXPECT_EQ(Player().bonusSpeed, 1);

    // Walking about in its sight does not start it again; leaving and coming back does.
    WalkTo(trainer.character->Position() + Vec3(0.3f, 0, -0.5f));
    RunFor(1.5);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
    Leave();
    Meet(trainer);
    EXPECT_EQ(NpcController::Engaged(), &trainer);
}

TEST_F(NpcTest, ATrainerChallengesAPlayerPlacedInItsSightOnlyOnceThePlayerHasLeftAndComeBack) {
    for (const int id : {TRAINER, WALKER}) {
        SCOPED_TRACE(id);
        NpcController& trainer = Npc(id);
        // The standing trainer notices the player near its body, the walking one in an area around
        // its own position, so each needs a different place.
        const Vec3 inside =
            id == TRAINER ? trainer.character->Position() + Vec3(0, 0, -0.6f) : trainer.Position() + Vec3(0, 0, -0.2f);
        // As a load or a journey's arrival leaves the player, and then the end of a battle with someone else.
        Player().SetPosition(inside);
        RunFor(1.5);
        EXPECT_EQ(NpcController::Engaged(), nullptr);
        // Off and on again in the same place, which must not count as an arrival either.
        Player().SetActive(false);
        RunFor(1);
        Player().SetActive(true);
        RunFor(1.5);
        EXPECT_EQ(NpcController::Engaged(), nullptr);
        // A step inside is no coming in.
        WalkTo(inside + Vec3(0.3f, 0, 0));
        RunFor(1.5);
        EXPECT_EQ(NpcController::Engaged(), nullptr);
        EXPECT_EQ(Player().bonusSpeed, 1);

        // Three units back leaves the volume; walking in again is what counts as coming into
        // sight.
        WalkTo(inside - RUN_UP);
        WalkTo(inside);
        EXPECT_EQ(NpcController::Engaged(), &trainer);
        TapThrough();
        Fight();
        TapThrough();
        EXPECT_TRUE(trainer.FIGHTED());
        Leave();
    }
}

TEST_F(NpcTest, APlayerPlacedFarAwayLeavesTheNpcItTouched) {
    NpcController& trainer = Npc(TRAINER);
    // Marked as fought so that it offers a talk, which leaves the player free to be placed
    // elsewhere.
    trainer.SetFIGHTED(true);
    Meet(trainer);
    ASSERT_TRUE(Bark().IsTalkBtnShown());
    ASSERT_EQ(trainer.Player(), &Player());
    // Placing switches the capsule off and on, so no end of contact is told.
    Leave();
    EXPECT_FALSE(Bark().IsTalkBtnShown());
    EXPECT_EQ(trainer.Player(), nullptr);
    Meet(trainer);
    EXPECT_TRUE(Bark().IsTalkBtnShown());
}

TEST_F(NpcTest, TheTalkButtonIsHiddenOnlyByTheNpcThatShowedIt) {
    NpcController& trainer = Npc(TRAINER);
    trainer.SetFIGHTED(true);
    NpcController& farmer = Npc(FARMER);
    Meet(trainer);
    ASSERT_TRUE(Bark().IsTalkBtnShown());
    // Another NPC offers its talk before the trainer has learnt that the player has gone.
    Bark().ShowTalkBtn(farmer, Player().Capsule());
    Leave();
    EXPECT_EQ(trainer.Player(), nullptr);
    EXPECT_TRUE(Bark().IsTalkBtnShown());
    EXPECT_EQ(Bark().npcController.Get(), &farmer);
}

TEST_F(NpcTest, AWalkingTrainerComesUpAndBeatenGivesItsCreatureWhileEverythingStands) {
    auto& walker = static_cast<NpcTrainerFollow&>(Npc(WALKER));
    walker.giftType = GiftType::Monster;
    walker.monsterGiftId = Vec2(25, 5);
    const int creatures = UserData().unlockedMonsters.Count();
    // The walking trainer notices the player in its area, so the player enters that and does not
    // step up to the body.
    Enter(walker);
    const float start = glm::distance(walker.character->Position(), Player().Position());
    RunFor(1.5);
    EXPECT_LT(glm::distance(walker.character->Position(), Player().Position()), start);
    TapThrough();
    Fight();
    RunFor(0.5);
    // The creature is handed over before the closing lines. They are spoken with the world speed
    // at 0, and the last tap sets it back to 1.
    EXPECT_EQ(UserData().unlockedMonsters.Count(), creatures + 1);
    EXPECT_EQ(Scene().worldSpeed, 0);
    TapThrough();
    EXPECT_EQ(Scene().worldSpeed, 1);
    ASSERT_TRUE(Gui().collectionPopup->IsActive());
    EXPECT_TRUE(walker.trigger->IsEnabled());
    // The area that starts the challenge is switched off for good measure of the win, while the
    // trigger for talking stays on and the trainer is back on its path.
    EXPECT_FALSE(walker.triggerBox->IsEnabled());
    EXPECT_EQ(walker.moveState, NpcController::MoveState::Path);
}

TEST_F(NpcTest, APlayerBeatenByAWalkingTrainerIsSentOutOfItsArea) {
    NpcController& walker = Npc(WALKER);
    playerWins = false;
    Enter(walker);
    TapThrough();
    Fight();
    TapThrough();
    EXPECT_FALSE(walker.FIGHTED());
    // Time for the forced walk to carry the player out of the area.
    RunFor(2.2);
    // Out of the area, whose end of contact sets the player free.
    EXPECT_EQ(walker.Player(), nullptr);
    EXPECT_FALSE(Player().forceUpdateInput);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
}

TEST_F(NpcTest, AGateLetsThroughForGoodOnlyWhoHoldsItsTicket) {
    auto& gate = static_cast<NpcDynamic&>(Npc(GATE));
    gate.missionType = MissionType::Ticket_Legend_1;
    Enter(gate);
    TapThrough();
    // Without the ticket the talk ends with the player under forced input, walking back out,
    // although the gate no longer counts as engaged.
    EXPECT_FALSE(gate.CanPassNPC());
    EXPECT_TRUE(Player().forceUpdateInput);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
    // Walked back out of the area, the player is free again.
    const float inside = Player().Position().z;
    RunFor(1);
    EXPECT_LT(Player().Position().z, inside - 0.3f);
    EXPECT_FALSE(Player().forceUpdateInput);

    BagData().AddItem(TICKET, 1);
    Enter(gate);
    TapThrough();
    EXPECT_TRUE(gate.CanPassNPC());
    EXPECT_FALSE(gate.trigger->IsEnabled());
    // The ticket is shown and not used up: one was added and one is left.
    EXPECT_EQ(BagData().CountOf(TICKET), 1);
    EXPECT_TRUE(Scene().canBattle);
}

TEST_F(NpcTest, APlayerWhoGetsAwayBeforeTheNpcArrivesLeavesNobodyFrozen) {
    // A keeper on its walk-up, a walking trainer and a chasing creature before they set off.
    for (const int id : {GATE, WALKER, CHASER}) {
        SCOPED_TRACE(id);
        NpcController& npc = Npc(id);
        if (id == CHASER) {
            // The creature has no passage to stand in, so the player is placed one unit in front
            // of it, leaving it a distance to chase.
            Meet(npc, 1);
        } else {
            Enter(npc);
        }
        ASSERT_EQ(NpcController::Engaged(), &npc);
        // Something carries the player out of reach once the turn to the NPC is over.
        RunFor(0.2);
        // Moved through the capsule and not placed with SetPosition, which would switch the
        // capsule off and on.
        Player().Capsule().Move(Vec3(0, 0, -3));
        RunFor(1.2);
        EXPECT_EQ(NpcController::Engaged(), nullptr);
        EXPECT_TRUE(Scene().canBattle);
        EXPECT_TRUE(Gui().homeScreen->mainPanel->IsActive());
        EXPECT_EQ(Player().bonusSpeed, 1);
        // The NPC's own speed has to be given back as well, or it would stand still from then on.
        EXPECT_EQ(npc.character->bonusSpeed, 1);
    }
}

TEST_F(NpcTest, AnNpcThatVanishesInTheMiddleOfATalkLetsThePlayerWalkOn) {
    // As a quest step that ends while its NPC, met on arrival, has just begun to speak.
    NpcController& trainer = Npc(TRAINER);
    Meet(trainer);
    ASSERT_EQ(NpcController::Engaged(), &trainer);
    ASSERT_EQ(Player().bonusSpeed, 0);
    // The talk cannot reach its normal end any more, so the removal itself has to release the
    // player, the battles and the panel.
    trainer.GetObject().Destroy();
    RunFor(0.5);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
    EXPECT_EQ(Player().bonusSpeed, 1);
    EXPECT_TRUE(Scene().canBattle);
    EXPECT_TRUE(Gui().homeScreen->mainPanel->IsActive());
}

TEST_F(NpcTest, APushBackThatCannotGetOutEndsInTime) {
    Enter(Npc(GATE));
    TapThrough();
    ASSERT_TRUE(Player().forceUpdateInput);
    // Something holds the player inside the area.
    Player().adjustedSpeed = 0;
    RunFor(2.1);
    EXPECT_FALSE(Player().forceUpdateInput);
    EXPECT_EQ(Player().bonusSpeed, 1);
}

TEST_F(NpcTest, AWalkUpThatIsBlockedCountsAsArrived) {
    NpcController& gate = Npc(GATE);
    Enter(gate);
    // The keeper cannot come closer, and yet it has to stop walking and begin to speak within 2.5
    // s.
    gate.character->adjustedSpeed = 0;
    RunFor(2.5);
    EXPECT_TRUE(Bark().IsShowing());
    EXPECT_EQ(gate.moveState, NpcController::MoveState::None);
}

TEST_F(NpcTest, ABeatenCreatureStaysAwayForItsTimeAndTheNextOneComes) {
    auto& wild = static_cast<NpcMonsterNormal&>(Npc(WILD));
    const std::string before = wild.data.name;
    Meet(wild, 0.3f);
    EXPECT_TRUE(wild.IsWarningSignShown());
    // The warning sign goes shortly before the battle, which opens about two seconds after the
    // notice.
    RunFor(1.95);
    EXPECT_FALSE(wild.IsWarningSignShown());
    RunFor(0.1);
    ASSERT_EQ(Scene().state, GameState::Battle);
    EXPECT_TRUE(Scene().battleState->canRun);
    Fight();
    EXPECT_FALSE(wild.character->IsActive());
    EXPECT_FALSE(wild.trigger->IsEnabled());
    EXPECT_EQ(wild.WinCount(), 1);
    // The respawn is due 20 s after the win; the tolerance covers the time that Fight ran on after
    // it.
    EXPECT_NEAR((wild.TimeRespawn() - RealTimeCounter::Now()).TotalSeconds(), 20, 1.5);
    EXPECT_TRUE(Scene().canBattle);
    RunFor(21);
    EXPECT_TRUE(wild.character->IsActive());
    EXPECT_TRUE(wild.trigger->IsEnabled());
}

TEST_F(NpcTest, ACreatureSetAsideWhileItHoldsThePlayerStillStartsItsBattle) {
    auto& wild = static_cast<NpcMonsterNormal&>(Npc(WILD));
    Meet(wild, 0.3f);
    ASSERT_EQ(NpcController::Engaged(), &wild);
    // Another scene covers the world between the notice and the battle, which stops the creature's routines.
    RunFor(1);
    // Climbs to the ancestor directly below the topmost object, so that switching it off covers
    // the whole map the creature stands in.
    Object* map = &wild.GetObject();
    while (map->Parent() && map->Parent()->Parent()) map = map->Parent();
    map->SetActive(false);
    RunFor(3);
    EXPECT_NE(Scene().state, GameState::Battle);
    EXPECT_EQ(NpcController::Engaged(), &wild);
    map->SetActive(true);
    // The full delay runs again once the map is back: the second spent before the interruption
    // does not count. The battle is absent 0.1 s before the delay is over and present 0.1 s after.
    RunFor(NpcMonsterNormal::BATTLE_DELAY - 0.1);
    EXPECT_NE(Scene().state, GameState::Battle);
    RunFor(0.2);
    ASSERT_EQ(Scene().state, GameState::Battle);
    EXPECT_FALSE(wild.IsWarningSignShown());
    Fight();
    EXPECT_EQ(wild.WinCount(), 1);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
}

TEST_F(NpcTest, NoNpcNoticesThePlayerDuringAJourney) {
    Scene().targetNextWorldIndex = 1;
    Scene().LoadTargetCityMap();
    // The approach is the one that starts a challenge in other tests; here the journey under way
    // has to prevent it.
    Meet(Npc(TRAINER));
    EXPECT_EQ(NpcController::Engaged(), nullptr);
}

TEST_F(NpcTest, APathBlockerStopsThePlayerUntilItsWayIsOpened) {
    NpcPath& blocker = SpawnBlocker();
    Step(2);
    // A closed way is kept from its last point.
    EXPECT_EQ(blocker.currentPoint, 1);
    // About 0.57 from the blocker's root, the root of 0.16 + 0.16, and so within the trigger's
    // radius of 0.8.
    Player().SetPosition(Vec3(30.4f, 0, 11.6f));
    RunFor(1);
    EXPECT_EQ(Player().bonusSpeed, 0);
    // It warns, and then leads the player back.
    bool ledBack = false;
    // The forced walk lasts for just part of this time, so it is collected over the frames; by the
    // end the player has to be free.
    for (int frames = 0; frames < 240; ++frames, Step()) ledBack |= Player().forceUpdateInput;
    EXPECT_TRUE(ledBack);
    EXPECT_EQ(Player().bonusSpeed, 1);

    Leave();
    // Opens the way and stores that in the settings; the player can then stand right in front of
    // the blocker unhindered.
    blocker.DoneNPC();
    EXPECT_EQ(Platform::Get().settings.GetInt("test_blocker"), 1);
    Player().SetPosition(blocker.character->Position() + Vec3(0, 0, -0.3f));
    RunFor(0.5);
    EXPECT_EQ(Player().bonusSpeed, 1);
    EXPECT_FALSE(Player().forceUpdateInput);
}

TEST_F(NpcTest, APathBlockerLetsGoOfAPlayerPlacedElsewhere) {
    NpcPath& blocker = SpawnBlocker();
    Step(2);
    // Placed away while held, and again while led back: neither ends a contact.
    for (const float held : {0.2f, 2.3f}) {
        SCOPED_TRACE(held);
        Player().SetPosition(Vec3(30.4f, 0, 11.6f));
        RunFor(held);
        ASSERT_EQ(blocker.player.Get(), &Player());
        Leave();
        EXPECT_EQ(blocker.player.Get(), nullptr);
        EXPECT_EQ(Player().bonusSpeed, 1);
        EXPECT_FALSE(Player().forceUpdateInput);
        RunFor(3);
    }
}

TEST_F(NpcTest, AnEnemyOnAPathPatrolsStopsThePlayerForABattleAndStaysAwayOnceBeaten) {
    Object& root = Spawn(R"({"position": [30, 0, 12], "children": [
        {"name": "Path", "PatrolPath": {"waitTime": 0, "disappearTime": 3}},
        {"name": "Trigger", "SphereCollider": {}}]})");
    PatrolPath& path = *root.Find("Path")->Get<PatrolPath>();
    path.AddWaypoint(Vec3(-1, 0, 0));
    path.AddWaypoint(Vec3(1, 0, 0));
    // Neither the trigger nor the body is assigned here: the component finds them among its
    // children, and the trigger's radius becomes 0.525.
    EnemyPath& enemy = root.Add<EnemyPath>();
    EnemyController& body = Template<EnemyController>("people/cast/farmer").Instantiate(&root);
    Step(2);
    EXPECT_FLOAT_EQ(enemy.trigger->Radius(), 0.525f);
    // The root stands at x = 30 and the first waypoint at -1, hence 29; the far end is at 31.
    EXPECT_NEAR(body.Position().x, 29, 0.05f);
    // It walks to the far end and turns back there.
    float farthest = 29;
    bool turned = false;
    for (int frames = 0; frames < 240; ++frames, Step()) {
        farthest = std::max(farthest, body.Position().x);
        // Counts as turned once the body has come past 30.4 and the path aims at point 0 again.
        turned |= farthest > 30.4f && path.CurrentPoint() == 0;
    }
    EXPECT_TRUE(turned);

    Player().SetPosition(body.Position() + Vec3(0, 0, -0.3f));
    Step(2);
    ASSERT_TRUE(enemy.IsEngaged());
    EXPECT_EQ(Player().bonusSpeed, 0);
    // Counted from the engagement, there is no bubble at 0.7 s, one at 1.1 s, the whole line but
    // no battle at 1.7 s, and the battle at 2.1 s.
    RunFor(0.7);
    EXPECT_FALSE(Bark().IsShowing());
    RunFor(0.4);
    ASSERT_TRUE(Bark().IsShowing());
    RunFor(0.6);
    EXPECT_EQ(Bark().barkText->Text(), EnemyPath::FIGHT_LINE);
    EXPECT_NE(Scene().state, GameState::Battle);
    RunFor(0.4);
    EXPECT_EQ(Scene().state, GameState::Battle);

    RunFor(0.5);
    Scene().ReturnFromBattle();
    Leave();
    // Reported by hand, as a win. The body and its trigger go at once and the player is released.
    enemy.AfterBattle(true);
    EXPECT_EQ(Player().bonusSpeed, 1);
    EXPECT_FALSE(body.IsActive());
    EXPECT_FALSE(enemy.trigger->IsEnabled());
    RunFor(1);
    EXPECT_EQ(Bark().barkText->Text(), EnemyPath::LOSER_LINE);
    // With a disappearTime of 3 the enemy is still away 2.5 s after the report and back at 3.5 s.
    RunFor(1.5);
    EXPECT_FALSE(body.IsActive());
    RunFor(1);
    EXPECT_TRUE(body.IsActive());
    EXPECT_TRUE(enemy.trigger->IsEnabled());

    Object& lines = Spawn(R"({"Content": {"contents": ["Keep to the path.", "Mind the geese."]}})");
    // With two lines stored, the first call gives the first.
    EXPECT_EQ(lines.Get<Content>()->GetContents(), "Keep to the path.");
}

}  // namespace
}  // namespace vx
