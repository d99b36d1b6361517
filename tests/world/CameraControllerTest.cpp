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

}  // namespace
}  // namespace vx
