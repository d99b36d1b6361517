#include <cmath>
#include <vector>

#include "battle/controller/FieldFraming.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using FieldFramingTest = EngineTest;

constexpr float MOST = 4;
constexpr FieldFraming::Clear CLEAR{.top = 0.12f, .bottom = 0.68f, .side = 0.03f};

bool SeenInside(const Camera& camera, const std::vector<Vec3>& points, float slack) {
    const Vec2 size(camera.PixelSize());
    for (const Vec3& point : points) {
        const Vec3 screen = camera.WorldToScreen(point);
        const float fromTop = 1 - screen.y / size.y;
        const float fromLeft = screen.x / size.x;
        if (screen.z <= 0 || fromTop < CLEAR.top - slack || fromTop > CLEAR.bottom + slack) return false;
        if (fromLeft < CLEAR.side - slack || fromLeft > 1 - CLEAR.side + slack) return false;
    }
    return true;
}

// Seen through the engine's own camera at the pose it allows, every point is inside the clear part, and a little
// nearer the point that stopped it is not: whichever edge, top, bottom or side, stops it.
// Seen through the engine's own camera at the pose that it allows, every point is inside the clear part, and a little
// nearer the point that stopped it is not, whichever edge stops it. The points are set by where they are first seen:
// across the screen, as shares of half its width and height from its middle, and how far ahead.
TEST_F(FieldFramingTest, ComesInUntilAPointReachesAnEdgeOfTheClearPart) {
    struct Case {
        const char* stoppedBy;
        std::vector<Vec3> seen;
    };
    const std::vector<Case> cases = {
        {"the top", {{0, 0.5f, 6}}},
        {"the bottom", {{0, -0.2f, 6}}},
        {"a side", {{-0.8f, 0, 6}}},
        {"the nearest of them", {{0, 0.5f, 6}, {0, -0.2f, 5}, {0.6f, 0.1f, 7}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stoppedBy);
        Object& eye = Spawn(R"({"position": [0, 6, -2.3], "rotation": [52, 0, 0], "Camera": {"fieldOfView": 34}})");
        const Camera& camera = eye.Require<Camera>();
        const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        std::vector<Vec3> points;
        for (const Vec3& at : each.seen) {
            const Vec3 local(at.x * halfHeight * camera.Aspect() * at.z, at.y * halfHeight * at.z, at.z);
            points.push_back(eye.Position() + eye.Rotation() * local);
        }
        ASSERT_TRUE(SeenInside(camera, points, 0));
        const CameraShot shot{eye.Position(), eye.Rotation(), camera.fieldOfView};
        const float closer = FieldFraming::Closer(shot, camera.Aspect(), points, CLEAR, MOST);
        ASSERT_GT(closer, 0);
        ASSERT_LT(closer, MOST);
        const Vec3 start = eye.Position();
        eye.SetPosition(start + eye.Forward() * closer);
        EXPECT_TRUE(SeenInside(camera, points, 1e-3f));
        eye.SetPosition(start + eye.Forward() * (closer + 0.1f));
        EXPECT_FALSE(SeenInside(camera, points, 0));
        eye.Destroy();
    }
}

TEST_F(FieldFramingTest, StaysWhereAPointIsOutFromTheStartAndComesAllTheWayWhereNothingStopsIt) {
    const CameraShot shot{{0, 6, -2.3f}, FromEuler(Vec3(52, 0, 0)), 34};
    const std::vector<Vec3> below = {{0, 0, -1}};
    EXPECT_EQ(FieldFraming::Closer(shot, 0.5625f, below, CLEAR, MOST), 0);
    const Vec3 ahead = shot.position + shot.rotation * Vec3(0, -0.3f, 40);
    EXPECT_FLOAT_EQ(FieldFraming::Closer(shot, 0.5625f, std::vector<Vec3>{ahead}, CLEAR, MOST), MOST);
}

}  // namespace
}  // namespace vx
