/*
 * Checks the gameplay scene's movement states, its copying of the player's position into the save,
 * its start from damaged saves and the countdown to the ad button. The tests on a running scene
 * use GameplayTest. The two parameterized ones start from CanvasTest, because the saved transform
 * has to be written before they load the scene themselves.
 */
#include "battle/creature/MonsterController.h"
#include "core/save/SavedData.h"
#include "core/startup/SingletonSceneManager.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "ui/GameplayTest.h"
#include "world/player/PlayerController.h"

namespace vx {

using GameplaySceneManagerTest = GameplayTest;

TEST_F(GameplaySceneManagerTest, SurfingIsResumedAfterAnInterruption) {
    // Refused because the scene is already in this state.
    EXPECT_FALSE(Scene().ChangeState(GameState::BasicMovement));
    EXPECT_TRUE(Scene().ChangeState(GameState::Surfing));
    EXPECT_FALSE(Scene().NoBattle());
    // Sets surfing aside without forgetting it, so that ResumeState can bring it back.
    Scene().NoneState();
    EXPECT_TRUE(Scene().NoBattle());
    Scene().ResumeState();
    EXPECT_EQ(Scene().state, GameState::Surfing);
    Scene().ChangeState(GameState::BasicMovement);
    EXPECT_FALSE(TransformData().isSurfing);
}

TEST_F(GameplaySceneManagerTest, NobodyEngagesAPlayerWhoFishes) {
    ASSERT_TRUE(Scene().ChangeState(GameState::Fishing));
    EXPECT_TRUE(Scene().NoBattle());
    // Unlike surfing, fishing is not resumed: the player is back to walking.
    Scene().ResumeState();
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
    EXPECT_FALSE(Scene().NoBattle());
}

TEST_F(GameplaySceneManagerTest, ThePositionIsCopiedOnlyWhileBattlesAreAllowed) {
    Scene().canBattle = false;
    // Four seconds with battles off leave the record at its default; one frame with battles on
    // fills it.
    RunFor(4);
    EXPECT_TRUE(TransformData().IsDefaultPosition());
    Scene().canBattle = true;
    Step();
    EXPECT_THAT(TransformData().worldPos, IsNear(Scene().player->Position()));
    EXPECT_FALSE(TransformData().IsDefaultPosition());
}

// The values are world, room and floor, with -1 for outdoors. The cases name an unknown world, an
// unknown room and an unknown floor of a known room.
class UnknownPlaceTest : public CanvasTest, public testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(UnknownPlaceTest, ThePlayerStartsOutdoorsOnTheGround) {
    const auto [world, room, floor] = GetParam();
    GameplayTest::CreatePlayer();
    TransformData() = {.currentWorldID = world, .currentIndoorID = room, .currentIndoorLayer = floor};
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(4);
    EXPECT_EQ(TransformData().currentWorldID, 0);
    EXPECT_FALSE(GameplaySceneManager::IsInHouse());
    // A player without ground underneath would have fallen well below this in four seconds.
    EXPECT_GT(GameplaySceneManager::Instance()->player->Position().y, -1);
}

INSTANTIATE_TEST_SUITE_P(Saved, UnknownPlaceTest,
                         testing::Values(std::array{99, -1, -1}, std::array{0, 999, 0}, std::array{0, 0, 55}));

/// A save that lost only the position in use: the other one must not make it count as a place.
class HalfSavedPositionTest : public CanvasTest, public testing::WithParamInterface<TransformDataRuntime> {};

TEST_P(HalfSavedPositionTest, ThePlayerStartsAtTheMapsOwnPlaceAndAshore) {
    GameplayTest::CreatePlayer();
    TransformData() = GetParam();
    // Read before loading, because the player may walk out of the room during the start and change
    // the answer.
    const bool wasInside = GameplaySceneManager::IsInHouse();
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(4);
    const GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    const MainMapController& outdoors = *scene.worldMapController->mainMapController;
    // Placed on the room's exit, the player walks straight out of its door.
    const Vec3 expected = wasInside ? outdoors.GetIndoorArea(0)->Position() - FORWARD : outdoors.startPos;
    EXPECT_THAT(scene.player->Position(), IsNear(expected));
    EXPECT_FALSE(TransformData().isSurfing);
    EXPECT_EQ(scene.state, GameState::BasicMovement);
    EXPECT_TRUE(scene.monster->IsActive());
}

// The first record is outdoors but holds just an indoor position, and claims to be surfing. The
// second is in room 0 but holds just a world position.
INSTANTIATE_TEST_SUITE_P(Saved, HalfSavedPositionTest,
                         testing::Values(TransformDataRuntime{.indoorPos = {3, 0, 3}, .isSurfing = true},
                                         TransformDataRuntime{
                                             .worldPos = {20, 0, 10}, .currentIndoorID = 0, .currentIndoorLayer = 0}));

TEST_F(GameplaySceneManagerTest, TheAdButtonCountsDownInWholeSeconds) {
    std::vector<int> told;
    DataEvents().updateAdsTimeRemain.Add(&Scene(), [&](int seconds) { told.push_back(seconds); });
    // The -1 marks the button's callback among the seconds, so one list shows the order of both
    // events.
    DataEvents().showAdsBtnCallback.Add(&Scene(), [&] { told.push_back(-1); });
    Scene().timeShowBtnAds = 1.9f;
    RunFor(2);
    // Merges neighbouring repeats, so the test does not depend on how often a second is told: 1,
    // 1, 0, 0, -1 becomes 1, 0, -1.
    told.erase(std::unique(told.begin(), told.end()), told.end());
    EXPECT_THAT(told, testing::ElementsAre(1, 0, -1));
}

}  // namespace vx
