/*
 * Moves the player between worlds, rooms and floors and checks where player and follower arrive
 * and what the save then says. A test sets the target fields on the scene, calls the matching load
 * method and runs the clock until the journey is over. The target fields must be set before the
 * call. The last fixture loads the scene itself, so that it can start from a save inside a
 * building.
 */
#include "battle/creature/MonsterController.h"
#include "core/save/SavedData.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/areas/RunningAreaController.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

constexpr int HOME = 0;
// A room of world 3, in which the indoor fixture starts.
constexpr int TOWER = 8;

class GameplayTravelTest : public GameplayTest {
protected:
    static const MainMapController& Outdoors() { return *Scene().worldMapController->mainMapController; }
    static const IndoorMapController& Indoors() { return *Scene().worldMapController->indoorMapController; }
    static Vec3 PlayerAt() { return Scene().player->Position(); }
    static Vec3 Euler(const BaseController& body) { return ToEuler(body.GetObject().Rotation()); }
};

TEST_F(GameplayTravelTest, ARoomIsEnteredInFrontOfItsExitAndLeftInFrontOfItsDoor) {
    Scene().targetRoomIndex = HOME;
    Scene().targetRoomLayer = 0;
    Scene().LoadTargetRoomMap();
    RunFor(0.6);
    // The record names the room once the screen is covered, before the room is shown.
    EXPECT_EQ(TransformData().currentIndoorID, HOME);
    RunFor(2);
    const Vec3 exit = Indoors().GetMoveOutdoorAreaController()->Position();
    // One unit inside the exit and not on it, where the player would walk straight out again.
    EXPECT_THAT(PlayerAt(), IsNear(exit + FORWARD));
    EXPECT_THAT(TransformData().indoorPos, IsNear(PlayerAt()));

    Scene().ReturnToMainWorld();
    RunFor(2);
    const Vec3 door = Outdoors().GetIndoorArea(HOME)->Position();
    EXPECT_FALSE(GameplaySceneManager::IsInHouse());
    // One unit in front of the door; a turn of 180 degrees faces along -FORWARD, away from it.
    EXPECT_THAT(PlayerAt(), IsNear(door - FORWARD));
    EXPECT_NEAR(Euler(*Scene().player).y, 180, 1e-3);
    const Vec3 beside = Scene().monster->Position() - door;
    // The follower comes out beside the door: at most 0.7 away along either ground axis.
    EXPECT_LE(std::max(std::abs(beside.x), std::abs(beside.z)), 0.7f);
    EXPECT_THAT(TransformData().worldPos, IsNear(PlayerAt()));
}

TEST_F(GameplayTravelTest, AJourneyRefusesAnotherAndKeepsNpcsAwayUntilItArrives) {
    Scene().targetNextWorldIndex = 1;
    Scene().LoadTargetCityMap();
    EXPECT_TRUE(Scene().IsTravelling());
    // Two more journeys are asked for while the first is under way. Arriving in world 1, outdoors,
    // shows that neither took effect.
    Scene().targetRoomIndex = HOME;
    Scene().targetRoomLayer = 0;
    Scene().LoadTargetRoomMap();
    Scene().TeleportToWorld(2, 0);
    RunFor(0.4);
    EXPECT_TRUE(Scene().IsTravelling());
    RunFor(3);

    EXPECT_FALSE(Scene().IsTravelling());
    EXPECT_EQ(TransformData().currentWorldID, 1);
    EXPECT_FALSE(GameplaySceneManager::IsInHouse());
    // Running areas are asked for by the world they lead to, so from world 1 the way back is
    // number 0.
    const RunningAreaController& wayBack = *Outdoors().GetRunningArea(0);
    const Vec3 outwards = wayBack.arrowDirection->Forward();
    // The arrow points out of the map. The player arrives 1.25 units on the inner side of the
    // road, facing inwards, and so does not set off again at once.
    EXPECT_THAT(PlayerAt(), IsNear(wayBack.Position() - outwards * 1.25f));
    EXPECT_THAT(Scene().player->GetObject().Forward(), IsNear(-outwards));
    EXPECT_EQ(Scene().worldSpeed, 1);
}

TEST_F(GameplayTravelTest, OnlyThePlayerTakesTheRoadToAnotherWorld) {
    const Vec3 road = Outdoors().GetRunningArea(1)->Position();
    // The follower goes first, while the player is elsewhere, so a journey at this point could
    // only be its doing.
    Scene().monster->SetTransform(road, NO_ROTATION);
    RunFor(0.2);
    EXPECT_FALSE(Scene().IsTravelling());
    Scene().player->SetTransform(road, NO_ROTATION);
    RunFor(0.2);
    EXPECT_TRUE(Scene().IsTravelling());
    RunFor(3);
    EXPECT_EQ(TransformData().currentWorldID, 1);
}

TEST_F(GameplayTravelTest, ATeleportEndsSurfingAndAnUnknownWaypointLandsOnTheStart) {
    UserData().canSurfing = true;
    Scene().ChangeState(GameState::Surfing);
    // As if it had been left beside a puzzle door, whose pooled object may serve elsewhere by now.
    Button& connect = *GuiManager::Instance()->homeScreen->connectBtn;
    connect.SetActive(true);
    // World 2 exists but waypoint 999 does not, so the player lands on the start position of that
    // map.
    Scene().TeleportToWorld(2, 999);
    RunFor(3);
    EXPECT_FALSE(connect.IsActive());
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
    EXPECT_FALSE(TransformData().isSurfing);
    EXPECT_TRUE(Scene().monster->IsActive());
    EXPECT_EQ(TransformData().currentWorldID, 2);
    EXPECT_THAT(PlayerAt(), IsNear(Outdoors().startPos));
    EXPECT_THAT(TransformData().worldPos, IsNear(Outdoors().startPos));
}

/// Starts in the tower, whose floors are joined by the elevator alone.
class GameplayTravelIndoorsTest : public CanvasTest {
protected:
    // The order matters: the player's data is made first, then the transform is overwritten, and
    // then the scene is loaded, which starts from that transform.
    GameplayTravelIndoorsTest() {
        GameplayTest::CreatePlayer();
        TransformData() = {
            .indoorPos = {0, 0, 5}, .currentWorldID = 3, .currentIndoorID = TOWER, .currentIndoorLayer = 0};
        SingletonSceneManager::Instance()->LoadSingleGameplayScene();
        RunFor(4);
    }
};

TEST_F(GameplayTravelIndoorsTest, AFloorWithoutTheWayBackIsEnteredByAnotherOfItsWays) {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    const IndoorMapController& floor = *scene.worldMapController->indoorMapController;
    // Arriving by stairs that are not there, the player comes out of the elevator.
    scene.targetRoomLayer = 2;
    scene.LoadTargetRoomLayer(false);
    RunFor(3);
    EXPECT_EQ(TransformData().currentIndoorLayer, 2);
    // The arrival is on the elevator's own position, without the step forward used at doors and
    // exits.
    EXPECT_THAT(scene.player->Position(), IsNear(floor.GetMoveIndoorElevatorController()->Position()));
    EXPECT_THAT(TransformData().indoorPos, IsNear(scene.player->Position()));
}

}  // namespace
}  // namespace vx
