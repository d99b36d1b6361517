/*
 * Puts quest NPCs into a running step and plays them as a player would: walking up, tapping
 * through lines, fighting and leaving. Npc writes the JSON of one NPC, Load wraps such NPCs into a
 * step whose first stage sets what they may do, and the helpers Meet, TapThrough and Fight carry
 * an encounter from notice to result. The usual sign of success is Progress going from 0 to 1,
 * because the NPC's event is bound to the step's NextQuestStepProgress. Most tests load several
 * steps in turn, so they destroy the current step and send the player away before the next. The
 * last test begins no step and checks what the template parser refuses.
 */
#include "base/Json.h"
#include "battle/state/BattleState.h"
#include "core/save/SavedData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "quest/QuestTest.h"
#include "quest/dialogue/AnimatedLabel.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/dialogue/WordWriting.h"
#include "quest/npcs/NPCDynamicQuest.h"
#include "quest/npcs/NPCMonsterFollowQuest2.h"
#include "quest/npcs/NPCMonsterNormalQuest.h"
#include "quest/npcs/NPCStaticQuest.h"
#include "quest/npcs/NPCTrainerFollowQuestIntro.h"
#include "quest/npcs/NPCTrainerNormalQuest18.h"
#include "quest/npcs/NpcTrainerFollowQuest9.h"
#include "quest/steps/Quest18FightNPCStep.h"
#include "ui/home/HomeScreen.h"
#include "world/player/PlayerController.h"

namespace vx {

namespace {

// Open meadow, away from the map's own NPCs.
constexpr std::string_view HERE = "[30, 0, 12]";
// This line and the next are the texts behind the two keys that Npc puts in for {LINES}, in the
// order in which they are spoken.
constexpr std::string_view POSY = "I'm teaching the lily pads to swim.";
constexpr std::string_view POSY_2 = "They're very good at floating already.";

/// A quest NPC with its component's fields, made as the kinds' templates make it; {LINES} stands for two lines.
std::string Npc(std::string_view component, std::string fields, std::string_view name = "Npc",
                std::string_view at = HERE) {
    const std::string lines = R"(["Meadow_Posy_1", "Meadow_Posy_2"])";
    // The inserted text does not contain the placeholder itself, so the search comes to an end.
    // The 7 is the length of {LINES}.
    for (std::size_t found; (found = fields.find("{LINES}")) != std::string::npos;) fields.replace(found, 7, lines);
    const std::string_view kind(component);
    const bool gate = kind == "NPCDynamicQuest";
    // Both spellings are needed because starts_with minds the case: NpcTrainerFollowQuest9 would
    // otherwise miss its area box.
    const bool walker = kind.starts_with("NPCTrainerFollow") || kind.starts_with("NpcTrainerFollow");
    // Adds a default only if the quoted field name appears nowhere in the fields, so a caller's
    // own value wins: the refused gate below keeps its missionType None. The text is joined on
    // with a comma, so the fields passed in must not be empty.
    const auto fallback = [&](std::string_view field, std::string_view value) {
        if (fields.find(fmt::format(R"("{}")", field)) == std::string::npos)
            fields += fmt::format(R"(, "{}": {})", field, value);
    };
    fallback("monsterID", "-1");
    fallback("indicatorPosition", R"("Marker")");
    if (gate) {
        fallback("size", "[2.4, 1, 0.8]");
        fallback("center", "[0, 0.5, 0]");
        fallback("fallbackVector", "[0, 0, -1]");
        fallback("missionType", R"("TalkAndPass")");
    } else if (walker) {
        fallback("size", "[1.6, 1, 3]");
        fallback("center", "[0, 0.5, -1.2]");
        fallback("fallbackVector", "[0, 0, -1]");
    } else if (kind.starts_with("NPCMonsterFollow")) {
        fallback("beginRadius", "2");
        fallback("endRadius", "0.5");
    } else {
        fallback("beginRadius", kind.starts_with("NPCMonster") ? "0.6" : "0.9");
    }
    std::string children = R"({"name": "Path", "PatrolPath": {"waitTime": 0}, "children": [{"name": "Waypoint"}]},
                              {"name": "Marker", "position": [0, 1.6, 0]})";
    // The colliders follow the kind: a gate has just the Area box, a walking trainer has both the
    // Trigger sphere and the Area box, and the others have just the sphere. The owner ".." hands
    // each collider to the NPC above it.
    if (!gate)
        children += R"(, {"name": "Trigger", "SphereCollider": {"isTrigger": true, "radius": 0.9, "owner": ".."}})";
    if (gate || walker) children += R"(, {"name": "Area", "BoxCollider": {"isTrigger": true, "owner": ".."}})";
    if (kind == "NpcTrainerFollowQuest9") fallback("smokeParticle", R"("Smoke")");
    if (kind == "NpcTrainerFollowQuest9") children += R"(, {"name": "Smoke", "active": false, "ParticleSystem": {}})";
    // The braces inside the fields and children are copied as they are, since these are arguments;
    // only the braces of the format string itself have to be doubled.
    return fmt::format(R"({{"name": "{}", "position": {}, "{}": {{"id": 90, {}}}, "children": [{}]}})", name, at,
                       component, fields, children);
}

// Still holds {LINES}, so it is valid JSON only after it has gone through Npc.
constexpr std::string_view TRAINER_DATA =
    R"("data": {"asset_id": 25, "name": "Person_Posy", "localModelScale": [1, 1, 1], "monsters": [{"monster_id": 14, "monster_level": 1}]},
       "randomContents": {LINES}, "fightContents": {LINES}, "winContents": {LINES}, "loseContents": {LINES})";
constexpr std::string_view CREATURE_DATA =
    R"("data": {"localModelScale": [1, 1, 1], "monsters": [{"monster_id": 14, "monster_level": 1}]})";

class QuestNpcTest : public QuestTest {
protected:
    /// One step whose first stage shows the NPCs named, as `stage` asks, and whose second is empty.
    void Load(const std::vector<std::string>& npcs, std::string_view stage, std::string_view root = "TestQuestStep",
              std::string_view rootFields = "") {
        std::string children = R"({"name": "Markers"}, {"name": "Lost"}, {"name": "Arrow"})";
        std::string names;
        for (const std::string& npc : npcs) {
            children += ", " + npc;
            // The names are read back from the NPCs' own JSON, so the step's list cannot drift
            // from its children. Two NPCs give "Rival", "Creature", and their order here is the
            // place that a guard's npcSaveID refers to.
            names += (names.empty() ? "\"" : ", \"") + Json::Parse(npc).Get("name").AsText() + "\"";
        }
        // The extra root fields are set in directly before npcsInQuestStep without a separator, so
        // a caller that passes some must end them with a comma.
        AddQuest({fmt::format(
            R"({{"{}": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers", {}
                 "npcsInQuestStep": [{}],
                 "progressComponents": [{{"customComponents": [{{"targetWorldID": 0, "npcCustomComponents": [{}]}}]}}, {{}}]}},
               "children": [{}]}})",
            root, rootFields, names, stage, children)});
        // Each Load adds a quest to the story and begins that newest one: the third Load of a test
        // begins quest 2. A repeated Load therefore starts from a fresh record.
        Begin(static_cast<int>(story->mainQuests.size()) - 1);
        Step(2);
    }
    template <class T = NpcController>
    T& Find(std::string_view name = "Npc") const {
        return *Current().GetObject().Find(name)->Get<T>();
    }
    static BarkUI& Bark() { return *Gui().homeScreen->barkUI; }
    static PlayerController& Player() { return *Scene().player; }
    static std::string Line() { return Bark().wordWriting->animatedLabel->GetLabel().PlainText(); }
    int Progress() const { return Current().QuestStepProgress(); }

    /// Puts the player in front of the NPC. A trainer takes no notice of a player placed in its sight, so the player
    /// walks up to it.
    void Meet(const NpcController& npc, float distance = 0.5f) {
        // In front means towards negative z, the direction the templates give as fallbackVector.
        const Vec3 there = npc.character->Position() + Vec3(0, 0, -distance);
        if (dynamic_cast<const NpcTrainer*>(&npc)) return WalkUp(there);
        Player().SetPosition(there);
        Step(2);
    }
    /// From outside the volumes where the NPCs notice the player, on a side that the meadow leaves open.
    void WalkUp(const Vec3& there, const Vec3& runUp = Vec3(-3, 0, 0)) {
        // The second argument says where the run starts, relative to its goal. For an NPC at (30,
        // 0, 12) met at 0.5, the goal is (30, 0, 11.5) and the player sets out from (27, 0, 11.5).
        Player().SetPosition(there + runUp);
        Step(2);
        WalkTo(there);
    }
    void Leave() {
        // Without this the player would stand inside the volume of the next NPC, which is loaded
        // at the same place, and a trainer would take no notice.
        Player().SetPosition(Vec3(19, 0, 6));
        RunFor(1);
    }
    /// Waits for the NPC to speak, and taps through its lines, telling what each said.
    std::vector<std::string> TapThrough() {
        std::vector<std::string> said;
        // Waits at most 300 frames. If nothing is ever said, the result is an empty list and no
        // failure, so callers that care must compare the lines.
        for (int frames = 0; frames < 300 && !Bark().IsShowing(); ++frames) Step();
        for (int taps = 0; taps < 20 && Bark().IsShowing(); ++taps) {
            RunFor(2);
            // Two seconds let a line finish writing before it is read. A line still on screen
            // after a tap is not told twice, as it equals the last one kept.
            if (said.empty() || said.back() != Line()) said.push_back(Line());
            Tap(CenterOf("Skip"));
            RunFor(0.1);
        }
        EXPECT_FALSE(Bark().IsShowing());
        return said;
    }
    /// Leaves the battle that has opened with `playerWins` as its result, as the result panels do.
    void Fight(bool playerWins) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run and may fail as well.
        ASSERT_EQ(Scene().state, GameState::Battle);
        RunFor(1);
        // The result has to be in place before the return, which is where the fight's consequences
        // begin.
        Scene().battleState->isWin = playerWins;
        Scene().ReturnFromBattle();
        RunFor(0.2);
    }
    bool LostShown() const { return Current().GetObject().Find("Lost")->IsActive(); }
};

TEST_F(QuestNpcTest, AStageSaysWhetherATrainerFightsTalksOrCountsAsFought) {
    struct Case {
        bool canPass, canInteract;
        bool challenges, offersTalk;
    };
    // A battle needs canInteract without canPass. With canPass the trainer offers a talk whatever
    // canInteract says, and with neither it says its lines and lets the player be.
    for (const Case c : {Case{false, true, true, false}, Case{false, false, false, false},
                         Case{true, true, false, true}, Case{true, false, false, true}}) {
        SCOPED_TRACE(fmt::format("canPass {} canInteract {}", c.canPass, c.canInteract));
        Load({Npc("NPCTrainerNormalQuest", std::string(TRAINER_DATA))},
             fmt::format(R"({{"npcQuest": "Npc", "canPass": {}, "canInteract": {}}})", c.canPass, c.canInteract));
        Meet(Find());
        EXPECT_EQ(Bark().IsTalkBtnShown(), c.offersTalk);
        if (c.offersTalk) Bark().OnClick_Talk();
        // Every line in order, where the kind would pick one.
        EXPECT_THAT(TapThrough(), testing::ElementsAre(POSY, POSY_2));
        EXPECT_EQ(Scene().state == GameState::Battle, c.challenges);
        if (c.challenges) Fight(true);
        // The step goes first and the player leaves after it, so walking off cannot set off the
        // old trainer again.
        Current().GetObject().DestroyNow();
        Leave();
    }
}

TEST_F(QuestNpcTest, OnlyThePlayersVictoryOverATrainerMovesTheStepOn) {
    // The events are named from the trainer's side: onLoseFight is the player's victory and moves
    // the step on, while onWinFight is the player's defeat and here switches on the object Lost.
    Load({Npc("NPCTrainerFollowQuest",
              std::string(TRAINER_DATA) +
                  R"(, "onLoseFight": {"target": "..", "call": "NextQuestStepProgress", "arg": true},
                 "onWinFight": {"target": "Lost", "call": "SetActive", "arg": true})")},
         R"({"npcQuest": "Npc", "canInteract": true})");
    auto& walker = Find<NPCTrainerFollowQuest>();
    // A walking trainer notices the player through its box, so the sphere must be off, or it would
    // react at a second range.
    EXPECT_TRUE(walker.triggerBox->IsEnabled());
    EXPECT_FALSE(walker.trigger->IsEnabled());
    // Hidden beforehand, so that finding it active later proves that the defeat raised its event.
    Current().GetObject().Find("Lost")->SetActive(false);
    // The box reaches from 0.3 behind the trainer to 2.7 in front of it: centre -1.2, half depth
    // 1.5. The goal at 1.5 is inside, and the start 3 units further out, at 4.5, is outside, so
    // the player enters the box while walking.
    WalkUp(walker.character->Position() + Vec3(0, 0, -1.5f), Vec3(0, 0, -3));
    RunFor(2.5);
    TapThrough();
    Fight(false);
    TapThrough();
    EXPECT_TRUE(LostShown());
    EXPECT_EQ(Progress(), 0);
    // A defeat does not count as fought, which leaves the trainer ready for the rematch below.
    EXPECT_FALSE(walker.FIGHTED());

    // The player has to be out of the box before the rematch, since the trainer reacts to a player
    // who walks in.
    Leave();
    RunFor(2);
    WalkUp(walker.character->Position() + Vec3(0, 0, -1.5f), Vec3(0, 0, -3));
    RunFor(2.5);
    TapThrough();
    Fight(true);
    TapThrough();
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
}

TEST_F(QuestNpcTest, AQuestTrainersGiftComesAfterItsLinesForItKeepsNoSavedState) {
    constexpr int TICKET = 131;
    Load({Npc("NPCTrainerNormalQuest", std::string(TRAINER_DATA) + R"(, "giftType": "Ticket_Legend_1")")},
         R"({"npcQuest": "Npc", "canInteract": true})");
    Meet(Find());
    TapThrough();
    Fight(true);
    RunFor(0.5);
    // The trainer counts as beaten before its closing lines are read, but the ticket is not in the
    // bag until the last of them is tapped away.
    EXPECT_TRUE(Find().FIGHTED());
    EXPECT_EQ(BagData().CountOf(TICKET), 0);
    TapThrough();
    EXPECT_EQ(BagData().CountOf(TICKET), 1);
}

TEST_F(QuestNpcTest, AStageSaysWhetherACreatureIsInTheWayAndHowItNoticesThePlayer) {
    struct Case {
        bool canPass, canInteract;
        bool triggerOn;
        float radius;
    };
    // The radii are the defaults from Npc: beginRadius 2 while the creature can be fought,
    // endRadius 0.5 once the stage treats it as fought. A stage that lets the player pass switches
    // the trigger off and leaves the radius at 2.
    for (const Case c : {Case{false, true, true, 2}, Case{false, false, true, 0.5f}, Case{true, true, false, 2}}) {
        SCOPED_TRACE(fmt::format("canPass {} canInteract {}", c.canPass, c.canInteract));
        Load({Npc("NPCMonsterFollowQuest", std::string(CREATURE_DATA))},
             fmt::format(R"({{"npcQuest": "Npc", "canPass": {}, "canInteract": {}}})", c.canPass, c.canInteract));
        auto& creature = Find<NPCMonsterFollowQuest>();
        EXPECT_EQ(creature.trigger->IsEnabled(), c.triggerOn);
        EXPECT_FLOAT_EQ(static_cast<SphereCollider&>(*creature.trigger).Radius(), c.radius);
        EXPECT_EQ(creature.FIGHTED(), !c.canInteract);
        Current().GetObject().DestroyNow();
    }
}

TEST_F(QuestNpcTest, EachLoadOfAStepStartsItsCreatureAfreshAndItsFightsReportToTheStep) {
    const std::string creature =
        Npc("NPCMonsterNormalQuest",
            std::string(CREATURE_DATA) +
                R"(, "onLoseFight": {"target": "..", "call": "NextQuestStepProgress", "arg": true})");
    Load({creature}, R"({"npcQuest": "Npc", "canInteract": true})");
    // A distance of 0.3 is well within the beginRadius of 0.6 that Npc gives this kind.
    Meet(Find(), 0.3f);
    RunFor(2.2);
    Fight(true);
    EXPECT_EQ(Progress(), 1);
    EXPECT_FALSE(Find().character->IsActive());
    Current().GetObject().DestroyNow();

    // The same JSON loaded again must carry over nothing from the win: neither the hidden body,
    // nor a disabled trigger, nor the count of wins.
    Load({creature}, R"({"npcQuest": "Npc", "canInteract": true})");
    auto& again = Find<NPCMonsterNormalQuest>();
    EXPECT_TRUE(again.character->IsActive());
    EXPECT_TRUE(again.trigger->IsEnabled());
    EXPECT_FALSE(again.FIGHTED());
    EXPECT_EQ(again.WinCount(), 0);
}

TEST_F(QuestNpcTest, TheStarterChoosesTheOpponentsCreature) {
    constexpr std::string_view STARTERS =
        R"("grassMonsterID": 1, "grassMonsterLevel": 3, "fireMonsterID": 0, "fireMonsterLevel": 4,
           "waterMonsterID": 14, "waterMonsterLevel": 5)";
    const std::string rival =
        Npc("NPCTrainerFollowQuestIntro", std::string(TRAINER_DATA) + ", " + std::string(STARTERS), "Rival");
    // Its data names no monsters, so the species has to come from the starter fields alone;
    // without them there would be no creature to make a body for.
    const std::string creature =
        Npc("NPCMonsterFollowQuest2", R"("data": {"localModelScale": [1, 1, 1]}, )" + std::string(STARTERS), "Creature",
            "[34, 0, 12]");
    // Any starter but grass and water counts as fire.
    for (const auto& [starter, species, level] :
         {std::tuple{2, 1, 3}, std::tuple{16, 14, 5}, std::tuple{10, 0, 4}, std::tuple{7, 0, 4}}) {
        SCOPED_TRACE(starter);
        // Set before Load, because the monsters are already chosen when Load returns. Starter 2
        // takes the grass pair, species 1 at level 3; 16 takes the water pair, 14 at level 5; 10
        // and 7 both take the fire pair, 0 at level 4.
        UserData().firstMonsterFollow = starter;
        Load({rival, creature}, R"({"npcQuest": "Rival"}, {"npcQuest": "Creature"})");
        const EnemyDataConfig::Monster chosen{species, level};
        EXPECT_THAT(Find("Rival").data.monsters, testing::ElementsAre(chosen));
        // The creature's body is made for the chosen one.
        EXPECT_THAT(Find("Creature").data.monsters, testing::ElementsAre(chosen));
        Current().GetObject().DestroyNow();
    }
}

TEST_F(QuestNpcTest, ABeatenGuardIsMarkedInTheStepsFlagsAndNeitherFightsNorIsPointedAtAgain) {
    // The index gives a guard both its name and its npcSaveID, so the guards must be passed to
    // Load in the order of their indexes.
    const auto guard = [](int index, std::string_view at) {
        return Npc("NPCTrainerNormalQuest18",
                   std::string(TRAINER_DATA) +
                       fmt::format(R"(, "quest18FightNPCStep": "..", "npcSaveID": {}, "onLoseFight": {{"target": "Lost",
                       "call": "SetActive", "arg": true}})",
                                   index),
                   fmt::format("Guard{}", index), at);
    };
    // The guards stand 4 units apart. The run-up to Guard1 starts at (27, 0, 11.5), about 1.1 from
    // Guard0, which is outside that guard's radius of 0.9, so Guard0 does not step in.
    Load({guard(0, "[26, 0, 12]"), guard(1, HERE)},
         R"({"npcQuest": "Guard0", "canInteract": true, "isNavigate": true, "minimapTransform": "Guard0"},
            {"npcQuest": "Guard1", "canInteract": true, "isNavigate": true, "minimapTransform": "Guard1"})",
         "Quest18FightNPCStep", R"("npcNeedFightCount": 2, "arrowTut": "Arrow", "customInits": "InitCustom",)");
    auto& step = dynamic_cast<Quest18FightNPCStep&>(Current());
    auto& first = Find<NPCTrainerNormalQuest18>("Guard0");
    auto& second = Find<NPCTrainerNormalQuest18>("Guard1");
    Current().GetObject().Find("Lost")->SetActive(false);
    // The second guard is beaten first, so the flags show that the place comes from npcSaveID and
    // not from the order of the fights: they read false, true.
    Meet(second);
    TapThrough();
    Fight(true);
    TapThrough();
    EXPECT_THAT(step.QuestStepBitDigits(), testing::ElementsAre(false, true));
    EXPECT_TRUE(LostShown());
    EXPECT_FALSE(second.CanFight());
    EXPECT_FALSE(second.IsNavigate());
    EXPECT_TRUE(first.CanFight());
    EXPECT_TRUE(first.IsNavigate());
    // The flag is the step's saved record: as after a restart, a fresh stage leaves the beaten guard out.
    second.SetQuestStepProgress(false, true, true);
    second.SetFirstNavigate(true);
    EXPECT_FALSE(second.CanFight());
    EXPECT_FALSE(second.IsNavigate());
}

TEST_F(QuestNpcTest, ADisguisedTrainerTalksIsRevealedFightsAndVanishes) {
    // The events form a chain. The stage forbids interaction, so the lines end in
    // onCantInteractEvent and the reveal; the trainer's defeat starts the escape, and
    // onRunawayEvent at its end moves the step on. A link left out would leave the progress at 0.
    Load({Npc("NpcTrainerFollowQuest9", std::string(TRAINER_DATA) + R"(, "fake_asset_id": 24, "fake_name": "Stranger",
                 "onCantInteractEvent": "DoRevealSequence", "onLoseFight": "DoRunAwaySequence",
                 "onRunawayEvent": {"target": "..", "call": "NextQuestStepProgress", "arg": true})")},
         R"({"npcQuest": "Npc", "canInteract": false})");
    auto& trainer = Find<NpcTrainerFollowQuest9>();
    ASSERT_TRUE(trainer._fakeCharacter && trainer._mainCharacter);
    // The character field follows whichever body is in use, so code that positions or hides the
    // trainer must go through it and not keep a body of its own across the reveal.
    EXPECT_EQ(trainer.character.Get(), trainer._fakeCharacter.Get());
    EXPECT_FALSE(trainer._mainCharacter->IsActive());
    WalkUp(trainer.character->Position() + Vec3(0, 0, -0.5f));
    RunFor(2.5);
    EXPECT_THAT(TapThrough(), testing::ElementsAre(POSY, POSY_2));
    // Revealed in smoke, it fights once its lines are said, 1.5 s on.
    EXPECT_EQ(trainer.character.Get(), trainer._mainCharacter.Get());
    EXPECT_TRUE(trainer._mainCharacter->IsActive());
    EXPECT_FALSE(trainer._fakeCharacter->IsActive());
    EXPECT_TRUE(trainer.smokeParticle->IsActiveInHierarchy());
    // At 1.3 s the pause of 1.5 s is not over, so the trainer must still be silent; TapThrough
    // then waits for it to speak.
    RunFor(1.3);
    EXPECT_FALSE(Bark().IsShowing());
    TapThrough();
    Fight(true);
    TapThrough();
    EXPECT_FALSE(trainer._mainCharacter->IsActive());
    // The body is gone before the step hears of it: the report follows within the next 0.3 s.
    EXPECT_EQ(Progress(), 0);
    RunFor(0.3);
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
    // Beaten, it counts as fought and offers a talk to the player still beside it, until the stage switches it off
    // with the player there: a talk button left behind would engage a trainer who is gone, for good.
    EXPECT_FALSE(trainer.IsActive());
    EXPECT_FALSE(Bark().IsTalkBtnShown());
    // Clicks although the button is hidden, to show that no talk partner is left behind it.
    Bark().OnClick_Talk();
    RunFor(1);
    EXPECT_EQ(NpcController::Engaged(), nullptr);
    EXPECT_FALSE(Bark().IsShowing());
}

TEST_F(QuestNpcTest, ATalkOrAPassageReportsToTheStepOnlyWhileTheStageLetsTheNpcInteract) {
    const std::string talker = Npc("NPCStaticQuest", R"("data": {"asset_id": 25, "localModelScale": [1, 1, 1]},
        "randomContents": {LINES}, "onCompleteTalk": {"target": "..", "call": "NextQuestStepProgress", "arg": true})");
    const std::string gate = Npc("NPCDynamicQuest", R"("data": {"asset_id": 24, "localModelScale": [1, 1, 1]},
        "canPassContents": {LINES}, "cantPassContents": {LINES},
        "onTalkCanPass": {"target": "..", "call": "NextQuestStepProgress", "arg": true})");
    // With canInteract false the talker offers no talk at all, while the gate still speaks and
    // lets the player pass but reports nothing to the step.
    for (const bool canInteract : {false, true}) {
        SCOPED_TRACE(canInteract);
        Load({talker}, fmt::format(R"({{"npcQuest": "Npc", "canInteract": {}}})", canInteract));
        Meet(Find());
        EXPECT_EQ(Bark().IsTalkBtnShown(), canInteract);
        if (canInteract) {
            Bark().OnClick_Talk();
            EXPECT_THAT(TapThrough(), testing::ElementsAre(POSY, POSY_2));
        }
        EXPECT_EQ(Progress(), canInteract ? 1 : 0);
        Current().GetObject().DestroyNow();
        Leave();

        Load({gate}, fmt::format(R"({{"npcQuest": "Npc", "canInteract": {}}})", canInteract));
        auto& keeper = Find<NPCDynamicQuest>();
        EXPECT_EQ(keeper.moveState, NpcController::MoveState::None);
        // The gate's box is 0.8 deep around the NPC, so it reaches 0.4 to the front, and a player
        // placed at 0.2 is inside. No walk is needed here, unlike with trainers.
        Player().SetPosition(keeper.Position() + Vec3(0, 0, -0.2f));
        Step(2);
        TapThrough();
        EXPECT_TRUE(keeper.CanPassNPC());
        EXPECT_EQ(Progress(), canInteract ? 1 : 0);
        Current().GetObject().DestroyNow();
        Leave();
    }
}

// What the bake refuses in a quest NPC, each in a step of its own.
TEST_F(QuestNpcTest, TheBakeRefusesAQuestNpcThatBreaksARule) {
    const std::string trainer = std::string(TRAINER_DATA);
    // Each entry breaks a rule in an NPC that Npc has otherwise filled in, and is paired with a
    // part of the message expected. The defaults matter: without them another missing field could
    // be refused first.
    const std::pair<std::string, const char*> cases[] = {
        {Npc("NPCTrainerNormalQuest",
             trainer + R"(, "onWinFight": {"target": "..", "call": "NextQuestStepProgress", "arg": true})"),
         "must not call NextQuestStepProgress"},
        {Npc("NPCTrainerNormalQuest",
             trainer + R"(, "onWinFight": "CompleteQuestStep", "onLoseFight": "CompleteQuestStep")"),
         "must not call CompleteQuestStep"},
        {Npc("NPCTrainerFollowQuestIntro", trainer + R"(, "grassMonsterID": 1, "grassMonsterLevel": 3)"),
         "against the fire starter"},
        {Npc("NPCDynamicQuest", R"("data": {"localModelScale": [1, 1, 1]}, "missionType": "None",
             "canPassContents": {LINES}, "cantPassContents": {LINES}, "onTalkCanPass": "CompleteQuestStep")"),
         "needs a mission that lets the player pass"},
        {Npc("NpcTrainerFollowQuest9", trainer), "the NPC asset of its disguise"},
        {Npc("NPCMonsterNormalQuest", R"("data": {"localModelScale": [1, 1, 1]})"), "needs its data.monsters"},
        {Npc("NPCStaticQuest", R"("data": {"localModelScale": [1, 1, 1]})"), "randomContents is empty"},
        {Npc("NPCStaticQuest", R"("randomContents": {LINES})"), "needs its localModelScale"},
        // A person's name is the key of its text, not the text itself.
        {Npc("NPCStaticQuest", R"("data": {"name": "Posy", "localModelScale": [1, 1, 1]}, "randomContents": {LINES})"),
         "there is no text 'Posy'"},
        // No stage of the step lets it be fought or talk, so what it would report never comes.
        {Npc("NPCTrainerNormalQuest", trainer + R"(, "onLoseFight": "CompleteQuestStep")"), "no stage lets"},
        {Npc("NPCStaticQuest", R"("data": {"localModelScale": [1, 1, 1]}, "randomContents": {LINES},
             "onCompleteTalk": "CompleteQuestStep")"),
         "no stage lets"},
    };
    for (const auto& [npc, cause] : cases) {
        // The single stage is empty and grants no interaction, which is what the two "no stage
        // lets" entries rely on.
        const std::string json = fmt::format(
            R"({{"TestQuestStep": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
                 "npcsInQuestStep": ["Npc"], "progressComponents": [{{}}]}},
               "children": [{{"name": "Markers"}}, {}]}})",
            npc);
        // The refusal is an exception thrown while parsing, so a broken template is stopped before
        // any step begins.
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(json), true); }, FailsWith(cause)) << npc;
    }
    // A guard's flag is its place in the step's list.
    const std::string guards = fmt::format(
        R"({{"Quest18FightNPCStep": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
             "npcNeedFightCount": 1, "arrowTut": "Arrow", "customInits": "InitCustom", "npcsInQuestStep": ["Npc"],
             "progressComponents": [{{"customComponents": [{{"npcCustomComponents": [{{"npcQuest": "Npc"}}]}}]}}]}},
           "children": [{{"name": "Markers"}}, {{"name": "Arrow", "active": false}}, {}]}})",
        Npc("NPCTrainerNormalQuest18", std::string(TRAINER_DATA) + R"(, "quest18FightNPCStep": "..", "npcSaveID": 1)"));
    // The guard claims place 1, but as the only name in npcsInQuestStep it stands at place 0.
    EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(guards), true); }, FailsWith("must be its place"));

    // The shop lesson's keeper opens a shop, and only in the lesson's stage.
    const auto keeperIn = [](std::string_view miniGame, std::string_view stages, int shop = 100) {
        // Builds the shop step around one keeper. The doubled braces around LINES turn into single
        // ones in the inner format, so Npc still finds its placeholder.
        return fmt::format(
            R"({{"Quest5ShopFoodStep": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
                 "npcsInQuestStep": ["Npc"], "progressComponents": [{}]}},
               "children": [{{"name": "Markers"}}, {}]}})",
            stages,
            Npc("NPCStaticQuest", fmt::format(R"("data": {{"localModelScale": [1, 1, 1]}}, "randomContents": {{LINES}},
                 "miniGame": "{}", "miniGameKey": {}, "onCompleteTalk": "OnCompleteTalk2")",
                                              miniGame, shop)));
    };
    constexpr std::string_view TALKS = R"({"customComponents": [{"npcCustomComponents": [
        {"npcQuest": "Npc", "canInteract": true}]}]})";
    // Only the middle one of three stages lets the keeper interact here; in the next line the last
    // stage does so too, which breaks the rule.
    const std::string once = fmt::format("{{}}, {}, {{}}", TALKS);
    const std::string twice = fmt::format("{{}}, {}, {}", TALKS, TALKS);
    // Each case differs in a single point from the template accepted at the end: the mini-game,
    // the stages or the shop's number.
    for (const auto& [json, cause] : {std::pair{keeperIn("None", once), "needs miniGame Shop"},
                                      std::pair{keeperIn("Shop", twice), "in its lesson's stage only"},
                                      std::pair{keeperIn("Shop", once, 0), "needs a lesson shop, not shop 0"},
                                      std::pair{keeperIn("Shop", once, 7), "needs a lesson shop, not shop 7"}}) {
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(json), true); }, FailsWith(cause)) << cause;
    }
    // The counterpart of the refusals above: with shop 100 and one talking stage the same template
    // parses, so their errors come from the changed point and not from the template itself.
    EXPECT_NO_THROW(ObjectTree::Parse(Json::Parse(keeperIn("Shop", once)), true));
}

}  // namespace
}  // namespace vx
