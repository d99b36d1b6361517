#include <gmock/gmock.h>

#include "drive/commands/GroundPath.h"
#include "support/EngineTest.h"

namespace vx::drive {
namespace {

/// A floor of 12 by 12 from the origin, with what a test stands on it.
class GroundPathTest : public EngineTest {
protected:
    GroundPathTest() { Box({6, -0.5f, 6}, {12, 1, 12}); }

    void Box(Vec3 center, Vec3 size, std::string_view layer = "Ground") {
        Spawn(fmt::format(R"({{"position": [{}, {}, {}], "layer": "{}", "BoxCollider": {{"size": [{}, {}, {}]}}}})",
                          center.x, center.y, center.z, layer, size.x, size.y, size.z));
        Step();
    }

    /// Whether any leg of the way, from the start, passes through the box of that middle and half size on the ground.
    static bool Crosses(Vec2 start, const std::vector<Vec2>& way, Vec2 middle, Vec2 half) {
        Vec2 from = start;
        for (const Vec2& to : way) {
            for (float t = 0; t <= 1; t += 0.01f) {
                const Vec2 at = glm::mix(from, to, t);
                if (std::abs(at.x - middle.x) < half.x && std::abs(at.y - middle.y) < half.y) return true;
            }
            from = to;
        }
        return false;
    }
};

TEST_F(GroundPathTest, AWayGoesRoundWallsThinFencesAndWaterToTheGoal) {
    // A wall across the floor with a gap at its east end, a fence thinner than a cell that no ray down finds, north of
    // the gap and open at its west end, and a pool on the way back east.
    Box({5, 0.5f, 6}, {10, 1, 0.5f});
    Box({8.5f, 0.5f, 8}, {7, 1, 0.05f});
    Box({8, 0, 10}, {3, 0.2f, 1.5f}, "Water");
    const Vec2 start{2, 2};
    const Vec2 goal{11, 10};
    GroundPath ground;
    const std::vector<Vec2> way = ground.Find(start, goal, 0.3f);
    ASSERT_FALSE(way.empty());
    EXPECT_LT(glm::distance(way.back(), goal), 0.3f);
    EXPECT_FALSE(Crosses(start, way, {5, 6}, {5, 0.25f}));
    EXPECT_FALSE(Crosses(start, way, {8.5f, 8}, {3.5f, 0.05f}));
    EXPECT_FALSE(Crosses(start, way, {8, 10}, {1.5f, 0.75f}));
    // Straightened: a few corners, not a leg for every cell.
    EXPECT_LT(way.size(), 8u);
    EXPECT_FALSE(ground.IsFree(Vec2(8, 10)));
    // Against the wall there is no room for a character.
    EXPECT_FALSE(ground.IsFree(Vec2(5, 5.6f)));
    EXPECT_TRUE(ground.IsFree(Vec2(8, 2)));
}

TEST_F(GroundPathTest, AGoalThatCannotBeReachedGivesTheNearestPlaceAndCreaturesAreKeptOffWherePossible) {
    // The goal stands inside a closed pen: the way ends at its fence.
    Box({9, 0.5f, 7}, {3, 1, 0.3f});
    Box({9, 0.5f, 11}, {3, 1, 0.3f});
    Box({7.5f, 0.5f, 9}, {0.3f, 1, 4});
    Box({10.5f, 0.5f, 9}, {0.3f, 1, 4});
    GroundPath ground;
    const std::vector<Vec2> penned = ground.Find({2, 2}, {9, 9}, 0.3f);
    ASSERT_FALSE(penned.empty());
    EXPECT_LT(glm::distance(penned.back(), Vec2(9, 9)), 2.5f);
    EXPECT_FALSE(Crosses({2, 2}, penned, {9, 9}, {1.3f, 1.8f}));

    // A creature on the straight way is passed at a distance, as there is room.
    const std::vector<Vec2> around = ground.Find({1, 3}, {6, 3}, 0.3f, {{3.5f, 3}});
    ASSERT_FALSE(around.empty());
    EXPECT_FALSE(Crosses({1, 3}, around, {3.5f, 3}, {1.2f, 1.2f}));
}

}  // namespace
}  // namespace vx::drive
