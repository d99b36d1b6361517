#include "core/save/SavedData.h"
#include "engine/camera/CameraBrain.h"
#include "ui/GameplayTest.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using CameraControllerTest = GameplayTest;

/// Bodies move in fixed steps of their own, which are fewer than the frames: a view that follows them unevenly judders.
TEST_F(CameraControllerTest, TheViewGlidesEvenlyBehindAWalkingPlayer) {
    const Object& view = Scene().cameraController->brainCam->GetObject();
    PlayerController& player = *Scene().player;
    player.forceUpdateInput = true;
    player.ForceUpdateInput(RIGHT);
    std::vector<float> steps;
    Vec3 last = view.Position();
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        steps.push_back(view.Position().x - std::exchange(last, view.Position()).x);
    }
    // Once up to speed, every frame moves the view by the same amount.
    const auto [least, most] = std::ranges::minmax(std::span(steps).last(30));
    EXPECT_GT(least, 0.04f);
    EXPECT_LT(most - least, 0.1f * least);
}

/// A jump is a tween, which the physics does not smooth: stepped with the physics, it would stall every few frames.
TEST_F(CameraControllerTest, TheJumpOntoTheBoardMovesOnEveryFrame) {
    UserData().canSurfing = true;
    Scene().targetNextWorldIndex = 1;
    Scene().LoadTargetCityMap();
    RunFor(3);
    // The canyon's pier, facing north over the water.
    Scene().player->SetTransform({26, 0, 71}, NO_ROTATION);
    RunFor(0.5);
    Tap(CenterOf("Surf"));
    Step();
    ASSERT_EQ(Scene().state, GameState::Surfing);
    const Object& body = Scene().player->GetObject();
    float last = body.Position().z;
    for (int frame = 0; frame < 50; ++frame) {
        Step();
        EXPECT_GT(body.Position().z, last) << frame;
        last = body.Position().z;
    }
}

}  // namespace
}  // namespace vx
