/*
 * Plays one timeline of a second's length that moves, animates, shows, films and signals, and
 * looks at the scene during and after it. The scene is spawned before the player is looked up in
 * it, and the constructor then hooks the signals and the end up to a string of notes.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelinePlayer.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        char letter = 'a';
        // Letters follow the order in the template, not the times: a is at 0, b at 1 and c at
        // 0.95. Played in time order they read "acb", and the full stop marks the end.
        for (auto& signal : scene.Require<Timeline>().signals)
            signal.call.Add([this, note = letter++] { notes += note; });
        player.onFinished.Add([this] { notes += '.'; });
    }

    Object& Part(std::string_view name) const { return *scene.Find(name); }
    std::string LiveCamera() const { return Part("Main").Require<CameraBrain>().LiveCamera()->GetObject().name; }

    Object& scene = Spawn(R"({"TimelinePlayer": {"timeline": "."}, "Timeline": {"length": 1,
        "motions": [{"target": "Hero", "position": {"0": 0, "1": [4, 0, 0]}}],
        "animations": [{"at": 0.25, "target": "Hero", "state": "bow"}],
        "activations": [{"target": "Spark", "from": 0.4, "to": 0.6}],
        "shots": [{"at": 0.25, "camera": "Close"}],
        "signals": [{"at": 0, "call": []}, {"at": 1, "call": []}, {"at": 0.95, "call": []}]},
        "children": [{"name": "Hero", "Animator": {"set": {"clips": {"bow": {}}}}}, {"name": "Spark"},
            {"name": "Main", "Camera": {}, "CameraBrain": {}}, {"name": "Game", "VirtualCamera": {"priority": 99}},
            {"name": "Close", "active": false, "VirtualCamera": {}}]})");
    TimelinePlayer& player = scene.Require<TimelinePlayer>();
    std::string notes;
};

TEST_F(TimelineTest, PlaysItsTracksAndGivesTheCameraBack) {
    player.Play();
    EXPECT_FALSE(Part("Spark").IsActive());
    RunFor(0.5);
    // Half of the way from 0 to 4. Spark is on only between 0.4 and 0.6, and the shot has begun at
    // 0.25.
    EXPECT_THAT(Part("Hero").Position(), IsNear(Vec3(2, 0, 0)));
    EXPECT_EQ(Part("Hero").Require<Animator>().State(), "bow");
    EXPECT_TRUE(Part("Spark").IsActive());
    EXPECT_EQ(LiveCamera(), "Close");
    RunFor(1);
    EXPECT_FALSE(Part("Spark").IsActive());
    EXPECT_FALSE(Part("Close").IsActive());
    // Close was inactive before the shot and is so again, which leaves the camera to Game. During
    // the shot Close won in spite of Game's priority of 99.
    EXPECT_EQ(LiveCamera(), "Game");
}

TEST_F(TimelineTest, SignalsComeOnceAndInOrderInEachPlayingHoweverLongTheFrames) {
    for (int playing = 0; playing < 2; ++playing) {
        player.Play();
        // Six frames make 1.8 s, enough to finish. A frame this long can pass 0.95 and 1 together,
        // and c must still come before b and both before the end.
        for (int frame = 0; frame < 6; ++frame) engine->Step(0.3);
    }
    EXPECT_EQ(notes, "acb.acb.");
}

}  // namespace
}  // namespace vx
