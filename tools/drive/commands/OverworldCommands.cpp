#include "base/Enum.h"
#include "battle/creature/MonsterController.h"
#include "drive/Commands.h"
#include "quest/driver/QuestHandler.h"
#include "quest/steps/IntroNPCFightQuestStep.h"
#include "world/cameras/CameraController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

Ref<PlayerController> Player() {
    return GameplaySceneManager::CheckIfExist() ? GameplaySceneManager::Instance()->player : nullptr;
}

bool IsInTheOpeningShot() {
    const auto& steps = QuestHandler::ListCurrentQuestStep();
    return !steps.empty() && dynamic_cast<const IntroNPCFightQuestStep*>(steps.front().Get()) &&
           steps.front()->QuestStepProgress() == 0;
}

/// Taps through the splash, the opening and the character creator, taking what it offers first.
Json PlayCreation(Driver& driver, Arguments&) {
    const auto run = [&](std::string_view line) {
        const Json answer = Execute(driver, line);
        Expect(answer.Get("ok").AsBool(), "{}", answer.Dump());
    };
    const auto shown = [&](std::string_view control) {
        return Execute(driver, fmt::format("until control={} 0.2", control)).Get("ok").AsBool();
    };
    // Each page of the opening takes two taps: one finishes its line, the other turns it.
    run("until control=Turn 20");
    constexpr int MOST_OPENING_TAPS = 40;
    for (int tap = 0; tap < MOST_OPENING_TAPS && shown("Turn"); ++tap) run("press Turn");
    constexpr int PAGES_BEFORE_NAME = 3;
    for (int page = 0; page < PAGES_BEFORE_NAME; ++page) {
        run("until control=Next 20");
        run("press Next");
        run("wait 1");
    }
    run("press Play");
    // The first fight's step opens with a camera shot over the village, the interface hidden until it ends.
    run("until control=Settings 20");
    constexpr int MOST_SHOT_LOOKS = 50;
    for (int look = 0; look < MOST_SHOT_LOOKS && IsInTheOpeningShot(); ++look) run("wait 0.2");
    run("until control=Settings 10");
    return {};
}

Json Place(Driver& driver, Arguments& arguments) {
    Expect(Player() != nullptr, "there is no player yet");
    // A journey's arrival places the player when it lands, so a placement made meanwhile would be undone.
    Expect(!GameplaySceneManager::Instance()->IsTravelling(), "the player is on a journey");
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = static_cast<float>(arguments.Number());
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.player->SetTransform(point, NO_ROTATION);
    scene.monster->SetTransform(point, NO_ROTATION);
    scene.UpdateTrackingPoint();
    scene.cameraController->Snap();
    driver.Step();
    return {};
}

void DescribePlayer(Json& state) {
    if (!Player()) return;
    const Vec3 position = Player()->Position();
    state["position"] = Json::Array{position.x, position.y, position.z};
    state["vehicle"] = std::string(EnumName(Player()->GetVehicleState()));
    if (const auto follower = GameplaySceneManager::Instance()->monster) {
        const Vec3 at = follower->Position();
        state["follower"] = Json::Array{at.x, at.y, at.z};
    }
}

const bool registered =
    AddCommand("play creation", PlayCreation) && AddCommand("place", Place) && AddState(DescribePlayer);

}  // namespace
}  // namespace vx::drive
