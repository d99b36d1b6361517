/*
 * Checks which virtual camera the brain follows and how it moves between them, on a track, and
 * under noise. One rig holds the real camera, a hero to follow and three virtual cameras, two of
 * which start inactive; the tests switch these on and off and read the brain's position after some
 * frames.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class CameraBrainTest : public EngineTest {
protected:
    Object& Part(std::string_view name) const { return *rig.Find(name); }

    Object& rig = Spawn(R"({"children": [
        {"name": "Main", "Camera": {}, "CameraBrain": {"blendTime": 1, "blendStyle": "Linear"}},
        {"name": "Hero"},
        {"name": "A", "position": [4, 0, 0], "VirtualCamera": {"fieldOfView": 40}, "CameraNoise": {}},
        {"name": "B", "position": [8, 0, 0], "active": false, "VirtualCamera": {"fieldOfView": 60}},
        {"name": "Low", "active": false, "DollyTrack": {"points": [[0, 0, 0], [0, 2, -2], [9, 9, 9]], "pathPosition": 1},
         "VirtualCamera": {"priority": 1, "follow": "Hero", "followDamping": 1, "lookAt": "Hero"}}]})");
    CameraBrain& brain = Part("Main").Require<CameraBrain>();
};

TEST_F(CameraBrainTest, BlendsToTheLatestOfTheHighestPriorityAndHoldsWithoutAny) {
    Part("Low").SetActive(true);
    Step();
    // Low was switched on last, but its priority of 1 loses to A. The first view is taken without
    // a blend.
    EXPECT_THAT(brain.Position(), IsNear(Vec3(4, 0, 0)));
    Part("B").SetActive(true);
    RunFor(0.5);
    // B ties with A and wins as the later one. Halfway through the linear second, x is (4 + 8) / 2
    // and the field of view (40 + 60) / 2.
    EXPECT_THAT(brain.Position(), IsNear(Vec3(6, 0, 0)));
    EXPECT_NEAR(Part("Main").Require<Camera>().fieldOfView, 50, 1e-2);

    Part("B").DestroyNow();
    RunFor(0.5);
    // The new blend starts from the 6 that was on show, not from where B stood: halfway back to 4
    // is 5.
    EXPECT_THAT(brain.Position(), IsNear(Vec3(5, 0, 0)));
    Part("A").SetActive(false);
    Part("Low").SetActive(false);
    RunFor(1);
    // With no virtual camera left the view stays where the unfinished blend had brought it.
    EXPECT_THAT(brain.Position(), IsNear(Vec3(5, 0, 0)));

    brain.blendTime = 0;
    Part("A").SetActive(true);
    Step();
    EXPECT_THAT(brain.Position(), IsNear(Vec3(4, 0, 0)));
}

TEST_F(CameraBrainTest, FollowsOnItsTrackAtOnceAndThenWithDamping) {
    Part("A").SetActive(false);
    Part("Low").SetActive(true);
    Step();
    // Path position 1 means the track's second point, taken relative to the hero, and the first
    // frame goes there without damping.
    EXPECT_THAT(brain.Position(), IsNear(Vec3(0, 2, -2)));
    Part("Hero").SetPosition({1, 0, 0});
    RunFor(1);
    // After one damping time, 1 - 1/e = 0.632 of the hero's move is made up. The aim isn't damped
    // and points straight at the hero.
    EXPECT_THAT(brain.Position(), IsNear(Vec3(0.632f, 2, -2)));
    EXPECT_THAT(brain.GetObject().Forward(), IsNear(Normalized(RIGHT - brain.Position())));
}

TEST_F(CameraBrainTest, NoiseShakesTheViewButNotTheVirtualCamera) {
    Part("A").Require<CameraNoise>().amplitudeGain = 8;
    RunFor(0.1);
    EXPECT_GT(glm::distance(brain.Position(), Part("A").Position()), 0.005f);
    // Were the shake written to the virtual camera itself, it would add up from frame to frame.
    EXPECT_EQ(Part("A").Position(), Vec3(4, 0, 0));
}

}  // namespace
}  // namespace vx
