/*
 * Checks the parts of the ball-sort game that work without its board. The easing formulas, the
 * level reader and the event text are called directly, while the tween and reminder components are
 * spawned on an object. The tweens advance with simulated time, so each RunFor decides how far a
 * move has come when the next check reads it. The reminder test reads back the events file in the
 * platform's data folder.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "minigames/ballsort/LevelJson.h"
#include "minigames/ballsort/MNotification.h"
#include "minigames/ballsort/MoveComponent.h"
#include "minigames/ballsort/NativeManager.h"
#include "minigames/ballsort/OwnAnimationFormular.h"
#include "minigames/ballsort/ScaleComponent.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using BallSortKitTest = EngineTest;
using F = OwnAnimationFormular;

TEST(BallSortEaseTest, TheEasesHitTheirKnownValues) {
    const struct {
        int ease;
        float t, value;
    } cases[] = {{F::EASE_OUTBOUNCE, 0.5f, 0.765625f},
                 {F::EASE_OUTBACK, 0.5f, 1.0876975f},
                 {F::EASE_INOUTBACK, 0.25f, -0.0996818f},
                 {F::EASE_OUTELASTIC, 0.5f, 1.015625f},
                 {F::EASE_OUTELASTIC, 0, 0},
                 {F::EASE_OUTCUBIC, 0.5f, 0.875f},
                 {F::EASE_INCUBIC, 0.5f, 0.125f},
                 {F::EASE_INQUINT, 0.5f, 0.03125f},
                 {9, 0.3f, 0.3f},
                 {F::EASE_NONE, 0.7f, 0.7f}};
    // Out-cubic at 0.5 is 1 - 0.5^3 = 0.875 and in-quint is 0.5^5 = 0.03125. Ease 9 has no curve
    // and gives the time back unchanged, as EASE_NONE does. The back and elastic curves leave the
    // range 0 to 1 on the way, so a caller must not clamp or assume it.
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(F::ft(t, ease), value, 1e-5f) << ease << " at " << t;
    // Whatever a curve does on the way, it must end at 1, or a tween would stop beside its end
    // value.
    for (const int ease : {1, 2, 3, 4, 5, 6, 7}) EXPECT_NEAR(F::ft(1, ease), 1, 1e-5f) << ease;
}

TEST_F(BallSortKitTest, AQueueRunsOneEntryAtATimeFromWhereTheLastOneEnded) {
    Object& ball = Spawn(R"({"MoveComponent": {}})");
    MoveComponent& move = ball.Require<MoveComponent>();
    int ends = 0;
    move.setEndAction([&] { ends += 1; });

    move.moveTo(0, 2, 0, 0.5f).thenMoveTo(1, 2, 0, 0.5f);
    RunFor(0.25);
    // Half of the first entry's 0.5 seconds has passed, so y is about halfway to 2. The wide
    // tolerance allows for a frame that does not end exactly at 0.25.
    EXPECT_NEAR(ball.Position().y, 1, 0.05f);
    // A replacing move drops the rest of the sequence and starts where the ball is.
    move.moveTo(0, 0, 0, 0.5f);
    EXPECT_EQ(move.listMoveInfo.size(), 1u);
    EXPECT_NEAR(move.listMoveInfo[0].startValue.y, ball.Position().y, 1e-5f);
    RunFor(1);
    EXPECT_NEAR(ball.Position().y, 0, 1e-5f);
    // The replaced sequence never raised the end action; the one that ran to its end did, once.
    EXPECT_EQ(ends, 1);

    // An entry appended to an empty queue starts at once, and the end action stays for the next sequence.
    move.thenMoveTo(3, 0, 0, 0.2f);
    RunFor(0.5);
    EXPECT_NEAR(ball.Position().x, 3, 1e-5f);
    EXPECT_EQ(ends, 2);

    // Nothing of zero length is written, not even its end.
    move.moveTo(9, 9, 9, 0);
    Step(2);
    EXPECT_NEAR(ball.Position().x, 3, 1e-5f);
    // The entry still leaves the queue and still raises the end action, which takes the count to
    // 3.
    EXPECT_TRUE(move.listMoveInfo.empty());
    EXPECT_EQ(ends, 3);

    // A move stands still while its object is hidden.
    move.moveTo(5, 0, 0, 0.5f);
    ball.SetActive(false);
    RunFor(1);
    ball.SetActive(true);
    // The hidden second is twice the move's length, so any time counted while hidden would show
    // here.
    EXPECT_NEAR(ball.Position().x, 3, 1e-5f);
    move.stopAll();
    RunFor(1);
    // stopAll drops the move without raising the end action, although more than its length has
    // passed.
    EXPECT_EQ(ends, 3);
}

TEST_F(BallSortKitTest, AQueuedRelativeTweenCountsFromWhereItReallyBegins) {
    Object& thing = Spawn(R"({"ScaleComponent": {}})");
    ScaleComponent& scale = thing.Require<ScaleComponent>();
    scale.scaleTo(2, 2, 2, 0.2f).thenScaleBy(1, 0, 0, 0.2f);
    // The queued step adds its offset to the scale that the first one reached, not to the one at the call.
    RunFor(0.6);
    // The first entry brings the scale to 2 and the second adds 1 to x alone, so x ends at 2 + 1 =
    // 3.
    EXPECT_THAT(thing.LocalScale(), IsNear(Vec3(3, 2, 2)));
}

TEST(BallSortLevelTest, OnlyALevelTheBoardCanLayOutIsRead) {
    EXPECT_TRUE(LevelJson::Read(R"({"cotCount":3,"cots":[{"hoops":[0,1,0]},{"hoops":[1,0,1]}]})"));
    const char* refused[] = {
        "<html>Not found</html>",
        R"([{"cotCount":2}])",
        R"({"cotCount":2,"cots":[{"hoops":[0,1)",
        R"({"cotCount":0,"cots":[]})",
        R"({"cotCount":16,"cots":[{"hoops":[0]}]})",
        R"({"cotCount":1,"cots":[{"hoops":[0]},{"hoops":[1]}]})",
        R"({"cotCount":2,"cots":[{"hoops":[0,12]}]})",
        R"({"cotCount":2,"cots":[{"hoops":[0,-1]}]})",
        R"({"cotCount":2,"cots":[{"hoops":[0,1,0,1,0,1]}]})",
        R"({"cotCount":2,"cots":[{"hoops":["red"]}]})",
        R"({"cotCount":2,"cots":[{"hoops":[]}]})",
        R"({"cots":[{"hoops":[0]}]})",
    };
    for (const char* text : refused) EXPECT_FALSE(LevelJson::Read(text)) << text;
    // From level 3 on the first tube gives the height, and no tube may hold more.
    const LevelJson level =
        *LevelJson::Read(R"({"cotCount":3,"cots":[{"hoops":[0,1,0]},{"hoops":[1,0,1,0]},{"hoops":[1]}]})");
    // Read does not know the level number, so it accepted this text. Level 2 has a fixed height of
    // 4, which fits the longest tube here. Level 3 takes 3 from the first tube, and the second
    // tube with its four balls is then a fault.
    EXPECT_EQ(level.HeightFor(2), 4);
    EXPECT_EQ(level.HeightFor(3), 3);
    EXPECT_TRUE(level.Fault(2).empty());
    EXPECT_FALSE(level.Fault(3).empty());
    // Built by hand, because Read refuses a tube with an empty hoops list.
    const LevelJson empty{.cotCount = 2, .cots = {{}, {}}};
    EXPECT_FALSE(empty.Fault(3).empty()) << "empty tubes have no height";
    // Each colour must fill whole tubes of the level's height, or the level can never be won.
    const char* fills = R"({"cotCount":4,"cots":[{"hoops":[0,1,0]},{"hoops":[1,0,1]},{"hoops":[0,0,0]}]})";
    // Colour 0 has 2 + 1 + 3 = 6 balls and colour 1 has 1 + 2 = 3. Both divide by level 3's height
    // of 3, and neither by level 2's height of 4.
    EXPECT_TRUE(LevelJson::ReadFor(fills, 3));
    EXPECT_FALSE(LevelJson::ReadFor(fills, 2)) << "tubes of 4";
    EXPECT_FALSE(LevelJson::ReadFor(R"({"cotCount":3,"cots":[{"hoops":[0,1,0]},{"hoops":[1,0]}]})", 3));
}

TEST(BallSortHostTest, AnEventsPairsAreWrittenWithTheirSpacingAndEscaped) {
    EXPECT_EQ(NativeManager::EventText({{"a", "1"}, {"b", "2"}}),
              R"([{"key":"a", "value":"1"},{"key":"b", "value":"2"}])");
    EXPECT_EQ(NativeManager::EventText({{"say", "a \"b\"\\"}}), R"([{"key":"say", "value":"a \"b\"\\"}])");
    EXPECT_EQ(NativeManager::EventText({}), "[]");
}

TEST_F(BallSortKitTest, EachTimeTheGameLeavesTheScreenTwoDailyRemindersAreAsked) {
    Object& host = Spawn(R"({"NativeManager": {}, "MNotification": {}})");
    Step();
    for (int i = 0; i < 3; ++i) {
        host.Require<MNotification>().OnFocus(false);
        host.Require<MNotification>().OnFocus(true);
    }
    std::vector<std::string> calls;
    std::ifstream file(platform->dataFolder / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Json event = Json::Parse(line);
        // The exact match below covers the host's calls, so events of other services are left out.
        if (event.Get("service").AsText() == "host")
            calls.push_back(event.Get("name").AsText() + " " + event.Get("params").Dump());
    }
    const std::string noon =
        R"(callCreateNotificationAt {"arguments":["Vornix Sort","Open the game and solve puzzle with friends","12:00:00","1"]})";
    const std::string dinner =
        R"(callCreateNotificationAt {"arguments":["Vornix Sort","Open the game and solve puzzle with friends","20:00:00","1"]})";
    // Three rounds give six calls, noon before dinner. Coming back to the screen adds none, and
    // repeated requests are not merged.
    EXPECT_THAT(calls, testing::ElementsAre(noon, dinner, noon, dinner, noon, dinner));
}

}  // namespace
}  // namespace vx
