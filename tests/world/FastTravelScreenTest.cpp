/*
 * Selects a place by the name of a child object, confirms, and checks that player and follower
 * arrive there together after a short delay, with their capsules off in the meantime.
 */
#include "battle/creature/MonsterController.h"
#include "engine/physics/CharacterController.h"
#include "ui/GameplayTest.h"
#include "world/objects/FastTravelScreen.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using FastTravelScreenTest = GameplayTest;

// Drops the height, so that arrivals are compared by their place on the ground alone.
Vec2 Ground(const Vec3& point) {
    return {point.x, point.z};
}

TEST_F(FastTravelScreenTest, TakesThePlayerAndTheFollowerToThePlaceAfterAMoment) {
    Object& screen = Spawn(R"({"FastTravelScreen": {"btnConfirm": "Confirm"},
        "children": [{"name": "Confirm"}, {"name": "Harbour", "position": [12, 0, 30]}]})");
    auto& travel = screen.Require<FastTravelScreen>();
    EXPECT_FALSE(travel.btnConfirm->IsActive());
    travel.SelectPlace("Harbour");
    EXPECT_TRUE(travel.btnConfirm->IsActive());

    const Vec3 before = Scene().player->Position();
    travel.OnClick_Travel();
    // Nobody has moved at 0.7 s and both have at 0.8 s. The capsules must be on again by then.
    RunFor(0.7);
    EXPECT_THAT(Scene().player->Position(), IsNear(before));
    EXPECT_FALSE(Scene().player->Capsule().IsEnabled());
    EXPECT_FALSE(Scene().monster->Capsule().IsEnabled());
    RunFor(0.1);
    EXPECT_THAT(Ground(Scene().player->Position()), IsNear(Vec2(12, 30)));
    EXPECT_THAT(Ground(Scene().monster->Position()), IsNear(Vec2(12, 30)));
    EXPECT_TRUE(Scene().player->Capsule().IsEnabled());
    EXPECT_TRUE(Scene().monster->Capsule().IsEnabled());
}

}  // namespace
}  // namespace vx
