#include "ui/GameplayTest.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

class BaseControllerTest : public GameplayTest {
protected:
    /// The open lane east of the start, where nothing stands in the way for several units.
    static constexpr Vec3 LANE{19, 0, 6};

    BaseControllerTest() { Body().forceUpdateInput = true; }

    static PlayerController& Body() { return *Scene().player; }
    void Push(const Vec3& input) { Body().ForceUpdateInput(input); }
};

TEST_F(BaseControllerTest, TheTiltOfTheInputSetsTheSpeedUpToTheTop) {
    struct Case {
        float tilt;
        float unitsPerSecond;
    };
    // The top speed is 3; a tilt of 0.1 or less does not move the body at all.
    for (const Case& each : {Case{2, 3}, Case{1, 3}, Case{0.5f, 1.5f}, Case{0.05f, 0}}) {
        Body().SetTransform(LANE, NO_ROTATION);
        Push(RIGHT * each.tilt);
        RunFor(0.5);
        const float from = Body().Position().x;
        RunFor(1);
        EXPECT_NEAR(Body().Position().x - from, each.unitsPerSecond, 0.05f) << each.tilt;
        EXPECT_NEAR(Body().Position().y, 0, 0.01f) << each.tilt;
    }
}

TEST_F(BaseControllerTest, WithTheWorldStoppedABodyNeitherWalksNorTurnsButFalls) {
    Body().SetTransform(LANE + UP * 2.0f, NO_ROTATION);
    Scene().worldSpeed = 0;
    Push(RIGHT);
    RunFor(1);
    EXPECT_THAT(Body().Position(), IsNear(LANE));
    EXPECT_THAT(Body().GetObject().Forward(), IsNear(FORWARD));
    Scene().worldSpeed = 1;
    RunFor(0.5);
    EXPECT_GT(Body().Position().x, LANE.x + 0.5f);
    EXPECT_THAT(Body().GetObject().Forward(), IsNear(RIGHT));
}

}  // namespace
}  // namespace vx
