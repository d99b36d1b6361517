/*
 * Checks that SpawnPositions returns no place, the centre itself, or two places mirrored about the
 * centre along x.
 */
#include <gtest/gtest.h>

#include "battle/controller/BattleController.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

TEST(SpawnPositionsTest, ALineRunsAlongXAboutItsCentre) {
    const Vec3 center{3, 0.5f, 2};
    EXPECT_TRUE(ZKR::BattleController::SpawnPositions(center, 0, 1).empty());
    const std::vector<Vec3> one = ZKR::BattleController::SpawnPositions(center, 1, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_THAT(one[0], IsNear(center));
    // Two stand at the centre's x -/+ (1.2 - gap - w/2), with gap = (2.4 - 2w) / 3.
    const float width = 0.9f;
    // For a width of 0.9 the gap is 0.2 and the offset 1.2 - 0.2 - 0.45 = 0.55, so the two stand
    // at x 2.45 and 3.55.
    const float gap = (2.4f - 2 * width) / 3;
    const std::vector<Vec3> two = ZKR::BattleController::SpawnPositions(center, 2, width);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_THAT(two[0], IsNear(center - Vec3(1.2f - gap - width / 2, 0, 0)));
    EXPECT_THAT(two[1], IsNear(center + Vec3(1.2f - gap - width / 2, 0, 0)));
}

}  // namespace
}  // namespace vx
