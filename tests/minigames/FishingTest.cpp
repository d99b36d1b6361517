/*
 * Checks fishing from its arithmetic up to the whole scene. The plain tests feed hand-worked
 * numbers to the meter, the bar's physics and the fish's darts, and one more walks the catch
 * tables. The fixture's tests run in a live world, where entering a spot makes it current, the
 * Fishing state starts the cast, the bite follows, and a catch leads through the creature's jump
 * to the reward card. They cut that chain at different moments and check that the meter, the
 * creature, the card and the world's speed are back at rest.
 */
#include <set>

#include "core/GameTest.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/FishingDatasSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/WorldDataRuntime.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasBody.h"
#include "engine/canvas/Image.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "map/format/WorldTextAssetsSO.h"
#include "minigames/fishing/FishEvasion.h"
#include "minigames/fishing/FishingAreaController.h"
#include "minigames/fishing/FishingMiniGame.h"
#include "minigames/fishing/FishingRewardPopup.h"
#include "minigames/fishing/FishingRodController.h"
#include "minigames/fishing/FishingScreen.h"
#include "minigames/fishing/FishingState.h"
#include "minigames/fishing/NPCFishingArea.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"
#include "world/creation/CharacterView.h"
#include "world/npc/NpcController.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using Outcome = FishingMiniGame::Outcome;

TEST(FishingMeterTest, FillsInsideTheBarDrainsOutsideAndEndsAtEitherEnd) {
    // The rate is 10 points a second throughout, up inside the bar and down outside it, so 50
    // outside for one second gives 40. The fill is the raw result over 100, taken before the
    // percentage is put back to 0: 95 plus 10 is 105, which leaves a percentage of 0 and a fill of
    // 1.05.
    struct Case {
        float percentage;
        bool inTrigger;
        bool isFishing;
        float seconds;
        float expected;
        float fill;
        Outcome outcome;
    };
    for (const Case& c : {
             Case{0, true, false, 0.5f, 5, 0.05f, Outcome::None},
             Case{50, false, true, 1, 40, 0.4f, Outcome::None},
             // Full is a catch, and the meter starts again from empty; the fill shows the overshoot.
             Case{95, true, true, 1, 0, 1.05f, Outcome::Caught},
             Case{99.9f, true, false, 0.1f, 0, 1.009f, Outcome::Caught},
             // Empty loses only once the player has pulled.
             Case{5, false, true, 1, 0, -0.05f, Outcome::Lost},
             Case{5, false, false, 1, 0, -0.05f, Outcome::None},
             Case{0, false, false, 3, 0, -0.3f, Outcome::None},
         }) {
        const FishingMiniGame::Meter meter =
            FishingMiniGame::StepMeter(c.percentage, c.inTrigger, c.isFishing, 10, c.seconds);
        EXPECT_FLOAT_EQ(meter.percentage, c.expected) << c.percentage;
        EXPECT_NEAR(meter.fill, c.fill, 1e-5f) << c.percentage;
        EXPECT_EQ(meter.outcome, c.outcome) << c.percentage;
    }
}

TEST(FishingMeterTest, AFishHeldInTheBarIsCaughtInTenSeconds) {
    float percentage = 0;
    int frames = 0;
    // One call only asks for the outcome and the next takes the same step again to keep its
    // percentage. The step that catches ends the loop uncounted, so the count is about 599 of the
    // 600 frames that 100 points at 10 a second need; the tolerance of 0.05 seconds is three
    // frames and also covers float rounding.
    while (FishingMiniGame::StepMeter(percentage, true, true, 10, 1 / 60.0f).outcome == Outcome::None) {
        percentage = FishingMiniGame::StepMeter(percentage, true, true, 10, 1 / 60.0f).percentage;
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 10, 0.05);
}

TEST(CanvasBodyTest, FallsIsPushedAndStaysBetweenItsStops) {
    CanvasBody body;
    body.gravity = 1000;
    body.bottom = -100;
    body.top = 100;
    body.bounce = 0.5f;
    // Velocity changes first and the new velocity then moves the body. From rest, 1000 for 0.01
    // seconds gives -10, and -10 for 0.01 seconds gives y = -0.1. An impulse adds to the velocity
    // as it is, not scaled by time: 30 - 10 = 20.
    struct Case {
        CanvasBody::Motion from;
        float impulse;
        CanvasBody::Motion expected;
    };
    // Stops are applied after the move. From 99 at 200 the speed becomes 190 and y would be 100.9,
    // so it is held at 100 and sent back at 190 * 0.5 = 95. In the last case the speed of 15 would
    // rebound at 7.5, which counts as slow and becomes 0.
    for (const Case& c : {
             Case{{0, 0}, 0, {-0.1f, -10}},
             // A push of more than gravity takes it up.
             Case{{0, 0}, 30, {0.2f, 20}},
             // Resting on the bottom stop, it stays there.
             Case{{-100, 0}, 0, {-100, 0}},
             // Into a stop, it comes back off it at half the speed, or rests there when that is slow.
             Case{{99, 200}, 0, {100, -95}},
             Case{{-99, -200}, 0, {-100, 105}},
             Case{{-99.9f, -5}, 0, {-100, 0}},
         }) {
        const CanvasBody::Motion next = body.Step(c.from, c.impulse, 0.01f);
        EXPECT_NEAR(next.y, c.expected.y, 1e-4f) << c.from.y << " " << c.from.velocity;
        EXPECT_NEAR(next.velocity, c.expected.velocity, 1e-4f) << c.from.y << " " << c.from.velocity;
    }
    body.drag = 10;
    // Drag comes after gravity and takes its share of what is left: 100 - 10 = 90, then 10 * 0.01
    // of that goes, leaving 81.
    EXPECT_NEAR(body.Step({0, 100}, 0, 0.01f).velocity, (100 - 10) * 0.9f, 1e-4f);
}

TEST(FishEvasionTest, DartsWholeStepsWithinItsLimits) {
    FishEvasion fish;
    // A step is 50 units and the result is held within -270 and 270: six steps down from 0 would
    // be -300 and stop at -270, and one step up from 250 would be 300 and stop at 270.
    struct Case {
        float y;
        int steps;
        float expected;
    };
    for (const Case& c : {Case{0, 5, 250}, Case{0, -6, -270}, Case{250, 1, 270}, Case{-120, 2, -20}, Case{30, 0, 30}})
        EXPECT_FLOAT_EQ(fish.Destination(c.y, c.steps), c.expected) << c.y << " " << c.steps;
}

TEST_F(GameTest, EveryCatchIsOfKnownCreaturesThatFightInAnArena) {
    const auto& catches = DatasSO::Instance()->fishingDatasSO->dictionaryFishingAreaDataSO;
    const auto arenas = AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO->battleTextAssetDatas.size();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(catches.empty());
    for (const auto& [key, spot] : catches) {
        const EnemyDataConfig& roster = spot->enemyDataConfig;
        EXPECT_FALSE(roster.monsters.empty()) << key;
        // The arena number is an index into the battle layouts, so it needs both bounds. The sign
        // is checked first because the cast in the next check turns a negative number into a huge
        // one.
        EXPECT_GE(roster.arena_id, 0) << key;
        EXPECT_LT(static_cast<std::size_t>(roster.arena_id), arenas) << key;
        for (const EnemyDataConfig::Monster& creature : roster.monsters)
            EXPECT_NE(DataConfigManager::Instance()->FindMonsterDataConfig(creature.monster_id), nullptr) << key;
    }
}

class FishingTest : public GameplayTest {
protected:
    // The tests reach spots through the map controller of the loaded world, so the teleport gets
    // four seconds to finish before any test body runs.
    FishingTest() {
        Scene().TeleportToWorld(2, 0);
        RunFor(4);
    }

    // Looks the spot up afresh at each call and stops with a message naming the id when there is
    // none, so that a test never goes on with a null spot.
    static FishingAreaController& Spot(int id) {
        FishingAreaController* spot = Scene().worldMapController->mainMapController->GetFishingArea(id);
        Expect(spot != nullptr, "the lakes have no fishing spot {}", id);
        return *spot;
    }
    static FishingScreen& Screen() { return *Gui().fishingScreen; }
    static FishingMiniGame& Game() { return *Screen().fishingMiniGame; }
    static FishingRodController& Rod() { return *Scene().player->fishingRodController; }
    // The creature now on offer is the first of the area's current roster, and this changes as
    // fights are won.
    static int Bites(const FishingAreaController& spot) {
        return spot.npcFishingArea->data.monsters.front().monster_id;
    }

    // The order matters: stepping into the trigger makes the spot the current fishing area, and
    // the Fishing state then works with that area. The second that runs here already belongs to
    // the cast, so waits in the tests come on top of it.
    void StartFishing(int spot) {
        Spot(spot).OnInteractedTriggerPoint();
        Scene().ChangeState(GameState::Fishing);
        RunFor(1);
    }
};

TEST_F(FishingTest, ASpotYieldsItsRosterInTurnAndCountsEachWinOrRelease) {
    FishingAreaController& spot = Spot(0);
    int wins = 0;
    spot.npcFishingArea->SetCallbackOnPlayerWinFight([&wins] { ++wins; });
    std::vector<int> bites = {Bites(spot)};
    // Three wins walk the roster once round: 14, 17, 20 and back to 14. The release that follows
    // counts as a fight but not as a win and leaves the roster where it is, hence the second 14
    // and the totals of 3 wins in 4 fights.
    for (int round = 0; round < 3; ++round) {
        spot.npcFishingArea->AfterBattle(true);
        bites.push_back(Bites(spot));
    }
    spot.npcFishingArea->AfterBattle(false);
    bites.push_back(Bites(spot));
    EXPECT_EQ(bites, (std::vector<int>{14, 17, 20, 14, 14}));
    EXPECT_EQ(wins, 3);
    const auto& saved = *WorldData().GetMapDataRuntime(2)->GetFishingAreaDataRuntime(0)->dataRuntime;
    EXPECT_EQ(saved.winCount, 3);
    EXPECT_EQ(saved.fightCount, 4);
    // Nobody sees it go, so it comes back on no timer, and stays hidden until it is pulled out.
    EXPECT_FALSE(spot.npcFishingArea->character->IsActive());
    RunFor(30);
    EXPECT_FALSE(spot.npcFishingArea->character->IsActive());
}

TEST_F(FishingTest, EachSpotsCreatureIsKnownByAnIdThatNoOtherNpcOfTheMapHas) {
    // Offers and analytics key on an NPC's id in its map: a catch must not pass for the townsfolk with id 0.
    const Object& outdoors = Scene().worldMapController->mainMapController->GetObject();
    // A multiset keeps repeated ids, which a set would fold into one and so hide the clash this
    // test looks for. The fishing areas are among the NPCs gathered here, so a unique id counts
    // exactly 1, not 0.
    std::multiset<int> ids;
    for (const NpcController* npc : outdoors.GetAllInChildren<NpcController>()) ids.insert(npc->id);
    // Without an NPC of id 0 on the map, a creature left with the id 0 would clash with nobody and
    // the test would prove little.
    ASSERT_TRUE(ids.contains(0));
    for (const int spot : {0, 1, 2}) {
        const int id = Spot(spot).npcFishingArea->id;
        EXPECT_EQ(ids.count(id), 1) << spot;
    }
    EXPECT_NE(Spot(0).npcFishingArea->id, Spot(1).npcFishingArea->id);
}

TEST_F(FishingTest, TheLastSpotEnteredStaysCurrentAndOnlyTheInsideOffersFishing) {
    Spot(1).OnInteractedTriggerPoint();
    EXPECT_TRUE(Gui().homeScreen->fishingBtn->IsActive());
    // Leaving hides the button but does not clear the current area, so code that asks for the area
    // after the player has stepped out still gets spot 1.
    Spot(1).OnLeaveInteractedTriggerPoint();
    EXPECT_FALSE(Gui().homeScreen->fishingBtn->IsActive());
    EXPECT_EQ(Scene().fishingState->FishingArea(), &Spot(1));
}

TEST_F(FishingTest, APullArmsTheLossOnlyAboveTen) {
    StartFishing(0);
    RunFor(FishingScreen::BITE_SECONDS);
    ASSERT_TRUE(Game().background->IsActiveInHierarchy());
    // The limit itself does not arm: 10 leaves the flag down and 10.5 raises it. The flag matters
    // because StepMeter turns an empty meter into a loss only when it is set.
    for (const auto& [meter, arms] : {std::pair(5.0f, false), std::pair(10.0f, false), std::pair(10.5f, true)}) {
        // Put down before each pull, so that the result belongs to this meter value and not to an
        // earlier one.
        Game().isFishing = false;
        Game().catchPercentage = meter;
        Game().PullRod();
        EXPECT_EQ(Game().isFishing, arms) << meter;
    }
}

TEST_F(FishingTest, EndingFishingMidCastOrMidJumpLeavesNothingBehind) {
    // The float in the air.
    StartFishing(0);
    RunFor(0.5);
    ASSERT_TRUE(Rod().alterDot->IsActive());
    Screen().OnClick_Back();
    // Time runs on after the exit so that a cast still under way would have the chance to bring
    // the float or the game back.
    RunFor(3);
    EXPECT_FALSE(Rod().alterDot->IsActive());
    EXPECT_FALSE(Game().IsActive());
    EXPECT_EQ(Scene().state, GameState::BasicMovement);

    // The creature on its way out of the water.
    StartFishing(0);
    RunFor(FishingScreen::BITE_SECONDS);
    // Calls the catch directly instead of filling the meter, which puts the test at the start of
    // the jump at a known time.
    Game().FishCaught();
    RunFor(0.3);
    ASSERT_TRUE(Spot(0).npcFishingArea->character->IsActive());
    Screen().OnClick_Back();
    RunFor(3);
    EXPECT_FALSE(Spot(0).npcFishingArea->character->IsActive());
    EXPECT_FALSE(Screen().fishingRewardPopup->IsActive());
    // An open card holds the world at speed 0, so a card that still came up after the exit would
    // show here as a frozen world.
    EXPECT_EQ(Scene().worldSpeed, 1);
}

TEST_F(FishingTest, EndingFishingWithTheCardOpenLetsTheWorldRunAndEndsThePreview) {
    StartFishing(0);
    RunFor(FishingScreen::BITE_SECONDS);
    Game().FishCaught();
    // The card follows the jump, so the wait is the jump's length and a second more. Game time in
    // the test still advances while the world's speed is 0.
    RunFor(NPCFishingArea::JUMP_SECONDS + 1);
    ASSERT_TRUE(Screen().fishingRewardPopup->IsActive());
    ASSERT_TRUE(Scene().characterView->currentView);
    ASSERT_EQ(Scene().worldSpeed, 0);
    // Whatever ends fishing while the card shows, the card goes with it.
    Scene().ResumeState();
    RunFor(1);
    EXPECT_FALSE(Screen().fishingRewardPopup->IsActive());
    EXPECT_FALSE(Scene().characterView->currentView);
    EXPECT_FALSE(Spot(0).npcFishingArea->character->IsActive());
    EXPECT_EQ(Scene().worldSpeed, 1);
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
}

TEST_F(FishingTest, ACastStartsFromAnEmptyMeterWhateverTheLastOneLeft) {
    StartFishing(0);
    RunFor(FishingScreen::BITE_SECONDS);
    // Leaves the three things a cast could inherit: a nearly full meter, a raised loss flag and a
    // bar far from its starting height.
    Game().catchPercentage = 90;
    Game().isFishing = true;
    Game().catchingBarRB->PlaceAt(300);
    Screen().OnClick_Back();
    RunFor(1);

    StartFishing(0);
    // Waits out the cast's delay and flight, after which the game is active and its reset can be
    // read.
    RunFor(FishingRodController::CAST_DELAY + FishingRodController::CAST_SECONDS + 0.1);
    ASSERT_TRUE(Game().IsActive());
    EXPECT_FALSE(Game().IsCatchComplete);
    EXPECT_EQ(Game().catchPercentage, 0);
    EXPECT_FALSE(Game().isFishing);
    EXPECT_FALSE(Game().inTrigger);
    EXPECT_EQ(Game().catchingBarRB->Y(), Game().catchingBarLoc.y);
}

}  // namespace
}  // namespace vx
