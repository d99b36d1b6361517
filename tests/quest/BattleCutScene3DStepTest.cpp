/*
 * Plays the scripted legend fight from its template and checks health, effects and story state at
 * set moments. The fixture puts that step ahead of a plain one, so the end of the fight shows as a
 * move to step 1. Tests tap the tutorial's handlers and let time pass with RunFor, so each check
 * depends on the waits before it. The last test parses damaged copies of the same template and
 * expects a matching cause for each.
 */
#include "base/Files.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/creature/MonsterHealthBar.h"
#include "battle/ui/BattleLegendTut.h"
#include "battle/ui/TickLegendTut.h"
#include "core/save/SavedData.h"
#include "engine/assets/Assets.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "quest/QuestTest.h"
#include "quest/cutscenes/BattleCutScene3DStep.h"
#include "quest/dialogue/BarkUI.h"
#include "ui/home/HomeScreen.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr std::string_view FIGHT = "quests/08-1-fire-legend";

class BattleCutScene3DStepTest : public QuestTest {
protected:
    BattleCutScene3DStepTest() {
        QuestItemDataAssetSO& quest = AddQuest({Stages(1)});
        quest.questStepDataConfigs.insert(
            quest.questStepDataConfigs.begin(),
            {.questStepInfo = "Drive the legend off", .assetReference = Template<BaseQuestStep>(std::string(FIGHT))});
    }
    // The reference cast throws std::bad_cast when the live step has another type, so call this,
    // and the helpers built on it, only while the fight is current.
    BattleCutScene3DStep& Fight() const { return dynamic_cast<BattleCutScene3DStep&>(Current()); }
    BattleLegendTut& Tutorial() const { return *Fight().battleLegendTut; }
    /// Taps the legend's bubble until its lines are done.
    void ReadLines() {
        // The cap of eight taps turns a dialogue that never finishes into a failure instead of an
        // endless loop.
        for (int tap = 0; tap < 8 && !Fight().isDialogShowed_2; ++tap) {
            Tutorial().barkUI->OnClick_Skip();
            RunFor(0.3);
        }
        ASSERT_TRUE(Fight().isDialogShowed_2);
    }
    float PlayerBar() const { return Fight().player->monsterHealthBar->value; }
};

/// Both strikes on one segment of the bar, and what the legend has left after them and after each of the final blows.
struct Strikes {
    int segment;
    int afterStrikes;
    // A fifth of afterStrikes rounded down, as the skill lands five blows: 6126 gives 1225 and
    // 9084 gives 1816.
    int perBlow;
};

class TimedStrikesTest : public BattleCutScene3DStepTest, public testing::WithParamInterface<Strikes> {};

TEST_P(TimedStrikesTest, TheFightIsScriptedFromTheEntranceToTheLegendsFlight) {
    Begin(0, 0, 1);
    EXPECT_FALSE(Scene().canBattle);
    RunFor(9);
    EXPECT_TRUE(Fight().darkSky->IsActive());
    EXPECT_TRUE(Fight().cam->GetObject().IsActive());
    RunFor(3);
    EXPECT_FLOAT_EQ(PlayerBar(), 0.4f);
    ReadLines();

    // The segment is passed in by hand before each tap, which fixes the expected damage. Each
    // round has its own flag, so the second tap must register as a separate strike.
    for (const bool second : {false, true}) {
        Tutorial().GetObject().GetInChildren<TickLegendTut>()->GetBonusDamageLegendBattle(GetParam().segment);
        Tutorial().OnClick_Strike();
        EXPECT_EQ(second ? Tutorial().isStrikeClicked_2 : Tutorial().isStrikeClicked, true);
        RunFor(second ? 4 : 7);
    }
    EXPECT_EQ(Fight().curFlameLegendHP, GetParam().afterStrikes);
    RunFor(3);
    EXPECT_FLOAT_EQ(PlayerBar(), 0.2f);

    Tutorial().OnClick_skill_1();
    // Counted from the skill tap, the grass is up at 3.6 seconds, two blows have landed by 3.9,
    // and by 6.4 all five have landed and the grass is gone.
    RunFor(3.6);
    EXPECT_TRUE(Fight().GrassVfx->IsActive());
    RunFor(0.3);
    EXPECT_EQ(Fight().curFlameLegendHP, GetParam().afterStrikes - 2 * GetParam().perBlow);
    RunFor(2.5);
    EXPECT_FALSE(Fight().GrassVfx->IsActive());
    // Rounding leaves a remainder, 6126 - 5 * 1225 = 1 or 9084 - 5 * 1816 = 4, yet the enemy's bar
    // must read 0.
    EXPECT_EQ(Fight().curFlameLegendHP, GetParam().afterStrikes - 5 * GetParam().perBlow);
    EXPECT_FLOAT_EQ(Fight().enemy->monsterHealthBar->value, 0);

    // The legend flees, the music of the vale comes back, and the step is done with the HUD and battles back.
    RunFor(3);
    Settle();
    EXPECT_EQ(QuestData().GetCurrentMainQuest(1)->questStep.questStepID, 1);
    EXPECT_TRUE(Scene().canBattle);
    EXPECT_TRUE(Gui().homeScreen->IsActive());
    EXPECT_TRUE(TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Bar, TimedStrikesTest,
                         testing::Values(Strikes{.segment = 2, .afterStrikes = 6126, .perBlow = 1225},
                                         Strikes{.segment = 0, .afterStrikes = 9084, .perBlow = 1816}));

TEST_F(BattleCutScene3DStepTest, ShakesFadeAndTheLastOneSetsTheNoiseToRest) {
    Begin(0, 0, 0);
    CameraNoise& noise = *Fight().camShake;
    Fight().Shake(10, 0.3f);
    EXPECT_EQ(noise.frequencyGain, 10);
    EXPECT_EQ(noise.amplitudeGain, 10);
    // Half of the 0.3 second shake has passed, so the gain lies strictly between start and rest;
    // the next wait brings the total to 0.45, past the end.
    RunFor(0.15);
    EXPECT_GT(noise.amplitudeGain, 0);
    EXPECT_LT(noise.amplitudeGain, 10);
    RunFor(0.3);
    EXPECT_EQ(noise.amplitudeGain, 0);
}

// The fight's template against the rules, broken one way at a time.
TEST_F(BattleCutScene3DStepTest, TheBakeRefusesAFightThatCannotBePlayed) {
    const Json fight = Json::Parse(ReadFile(Assets::Locate(std::string(FIGHT), ObjectTree::EXTENSION)));
    const std::pair<std::function<void(Json&)>, const char*> cases[] = {
        {[](Json& step) { step["customInits"] = Json::Array{}; }, "must call SetUpCameraShakeLegendBattle"},
        {[](Json& step) { step["progressComponents"].AsArray().emplace_back(Json::Members{}); },
         "must be the last stage"},
        {[](Json& step) { step["playableTimelines"].AsArray().pop_back(); }, "opening, strike and skill"},
        {[](Json& step) {
             Json& group = step["progressComponents"].AsArray().at(0)["customComponents"].AsArray().at(0);
             group["targetIndoorID"] = 2;
             group["targetIndoorLayer"] = 0;
         },
         "plays outdoors"},
        {[](Json& step) { step["cam"] = "IntroCam"; }, "needs a CameraNoise"},
    };
    for (const auto& [breakIt, cause] : cases) {
        // A fresh copy each round keeps the faults from adding up.
        Json broken = fight;
        breakIt(broken["BattleCutScene3DStep"]);
        EXPECT_THAT([&] { ObjectTree::Parse(broken, true); }, FailsWith(cause)) << cause;
    }
    // The position sits on the root object, while the table's functions receive only the step's
    // members, so this case stands apart. The refused height is the middle number, 6.
    Json lifted = fight;
    lifted["position"] = Json::Array{35.5, 6, 79.5};
    EXPECT_THAT([&] { ObjectTree::Parse(lifted, true); }, FailsWith("on the ground near height 0"));
}

}  // namespace
}  // namespace vx
