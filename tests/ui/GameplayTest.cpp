/*
 * Fills in a player's records, loads the gameplay scene on top of them and gives tests a tap and a
 * walk to drive it with. The managers must exist before their Init, and the records must be
 * complete before the scene loads. Two seconds then pass, so that a test's body starts in a
 * settled scene.
 */
#include "ui/GameplayTest.h"

#include "core/data/DataConfigManager.h"
#include "core/save/DataRuntimeManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "world/npc/NpcController.h"
#include "world/player/PlayerController.h"

namespace vx {

constexpr int STARTER = 10;
constexpr int OUTFIT = 3;
constexpr int PAST_THE_STORY = 1000;
constexpr float ARRIVED = 0.15f;
constexpr int MOST_WALKING_FRAMES = 300;

void GameplayTest::CreatePlayer() {
    Template<>("startup/managers").Instantiate();
    DataConfigManager::Instance()->Init();
    DataRuntimeManager::Instance()->Init();
    UserData().hasInit = true;
    UserData().currentSkinID = UserData().defaultSkinID = OUTFIT;
    UserData().AddMonster(STARTER, 0, true);
    DataRuntimeManager::Instance()->SetPlayerFirstMonster(STARTER);
    // Past the story, so that no step takes the scene over.
    QuestData().currentMainQuestID = PAST_THE_STORY;
}

GameplayTest::GameplayTest() {
    CreatePlayer();
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(2);
}

void GameplayTest::Press(std::string_view control) {
    Tap(CenterOf(control));
    RunFor(1);
}

// Returns without an error when the frames run out, so a test has to check for itself that the
// player arrived.
void GameplayTest::WalkTo(const Vec3& to) {
    PlayerController& player = *Scene().player;
    const auto left = [&] { return Vec3(to.x - player.Position().x, 0, to.z - player.Position().z); };
    // The distance leaves out the height. Stopping short of the goal also keeps normalize from
    // dividing by a zero length.
    for (int frame = 0; frame < MOST_WALKING_FRAMES && !NpcController::Engaged() && glm::length(left()) > ARRIVED;
         ++frame) {
        // A push-back that ends meanwhile switches the forced input off.
        player.forceUpdateInput = true;
        player.ForceUpdateInput(glm::normalize(left()));
        Step();
    }
    // The direction is cleared as well as the forced input, so that no leftover input moves the
    // player in the test's next steps.
    player.forceUpdateInput = false;
    player.SetInputDirection(Vec3(0));
    Step(2);
}

}  // namespace vx
