/*
 * Moves the player between worlds, rooms and floors behind a screen fade. Each journey claims the
 * travelling flag through BeginJourney and hands its steps to SingletonSceneManager, with the
 * completion wrapped by Arrival to release the flag. The completion picks a spot on the
 * destination map and passes it to Arrive, which places both bodies, saves the position and snaps
 * the camera. The saved world and room must already name the destination at that point, because
 * they decide which position slot is written and whether the tracking point is clamped.
 */
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/areas/RunningAreaController.h"
#include "world/cameras/CameraController.h"
#include "world/objects/TeleportWaypoint.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr int OUTDOORS = TransformDataRuntime::OUTDOORS;
constexpr float MUSIC_FADE_SECONDS = 0.75f;
constexpr float SLOW_DOWN_SECONDS = 0.4f;
constexpr float QUICK_UNCOVER_SECONDS = 0.25f;
constexpr float BEHIND_ARROW = 1.25f;
constexpr float FOLLOWER_SPREAD = 0.7f;

void FadeMusicTo(float volume) {
    AudioManager::Instance()->TweeningBGMusicVolumn(volume, MUSIC_FADE_SECONDS);
}

Quat FacingCamera() {
    return AngleAxis(180, UP);
}

// Each axis has its own draw, so the spot lies in a square: near (10, 0, 5), x runs from 9.3 to
// 10.7 and z from 4.3 to 5.7. Drawing x in its own statement fixes the order of the two draws.
Vec3 SomewhereNear(const Vec3& point) {
    const float x = Random::Shared().Range(-FOLLOWER_SPREAD, FOLLOWER_SPREAD);
    return point + Vec3(x, 0, Random::Shared().Range(-FOLLOWER_SPREAD, FOLLOWER_SPREAD));
}

void SavePlace(int room, int floor) {
    TransformData().currentIndoorID = room;
    TransformData().currentIndoorLayer = floor;
}

void HideContextButtons() {
    HomeScreen& home = *GuiManager::Instance()->homeScreen;
    home.HideAllInteractBtn();
    home.connectBtn->SetActive(false);
}

/// Where the wanted way in lies. Layouts always have it, but a floor that lacks it is entered by another of its ways
/// rather than in the void.
Vec3 AnchorOn(const IndoorMapController& floor, const SpecialArea* wanted, std::string_view what) {
    if (wanted) return wanted->Position();
    Log::Warning("floor {} of room {} has no {}", TransformData().currentIndoorLayer, TransformData().currentIndoorID,
                 what);
    // The order is the preference: the exit, then the elevator, then stairs. Empty entries are
    // skipped, and a floor with none of them yields the origin.
    const std::initializer_list<const SpecialArea*> others = {
        floor.GetMoveOutdoorAreaController(), floor.GetMoveIndoorElevatorController(),
        floor.GetObject().GetInChildren<MoveIndoorLayerAreaController>()};
    for (const SpecialArea* other : others)
        if (other) return other->Position();
    return Vec3(0);
}

}  // namespace

// Claims the flag as a side effect. Callers test it last, because a check that failed after it
// would leave the flag set with no arrival to clear it. Without a player the flag is not touched.
bool GameplaySceneManager::BeginJourney() {
    return player && !std::exchange(_isTravelling, true);
}

// The follower stays hidden while isSurfing is set, even when the bodies are shown.
void GameplaySceneManager::ShowBodies(bool show) {
    player->SetActive(show);
    monster->SetActive(show && !TransformData().isSurfing);
}

// Overwrites the saved world and room, so whatever depends on the place being left must be looked
// up before this call.
void GameplaySceneManager::ArriveInWorld(int world) {
    TransformData().currentWorldID = world;
    SavePlace(OUTDOORS, OUTDOORS);
    HideContextButtons();
    worldMapController->ShowMainMap();
}

// The returned action holds this manager by pointer, so the manager must still exist when the fade
// completes.
Action GameplaySceneManager::Arrival(Action complete) {
    // Cleared first: an arrival that fails must not bar every later journey.
    return [this, complete = std::move(complete)] {
        _isTravelling = false;
        complete();
    };
}

// SaveTFDataRuntime reads the position back from the player, so the transform is set first. The
// camera snaps last because the tracking point has to be at the new place by then.
void GameplaySceneManager::Arrive(const Vec3& position, const Quat& rotation, const Vec3& followerPosition) {
    player->SetTransform(position, rotation);
    monster->SetTransform(followerPosition, rotation);
    SaveTFDataRuntime();
    UpdateTrackingPoint();
    cameraController->Snap();
    FadeMusicTo(1);
}

void GameplaySceneManager::LoadTargetCityMap() {
    const int world = targetNextWorldIndex;
    // The target was copied above, so a change to targetNextWorldIndex during the fade cannot
    // redirect this journey.
    if (world < 0 || !BeginJourney()) return;
    FadeMusicTo(0);
    Tweens::Field(*this, worldSpeed, 0, SLOW_DOWN_SECONDS);
    const auto start = [this] {
        targetRoomIndex = targetRoomLayer = NO_TARGET;
        worldMapController->HideAllMap();
        ShowBodies(false);
    };
    const auto complete = [this, world] {
        ShowBodies(true);
        const MainMapController& map = *worldMapController->mainMapController;
        // currentWorldID still names the world being left, as ArriveInWorld comes after. On a
        // journey from world 2 to world 3, this looks for the area registered under 2.
        const RunningAreaController* wayBack = map.GetRunningArea(TransformData().currentWorldID);
        ArriveInWorld(world);
        // The developer console can start this journey from inside a room.
        cameraController->SetBasicCamera(0);
        const Vec3 outwards = wayBack ? wayBack->arrowDirection->Forward() : Vec3(0);
        // The player stands behind the arrow and faces away from its direction. An area at (10, 0,
        // 5) with its arrow along (0, 0, 1) gives (10, 0, 3.75). Without an area, the map's own
        // start position and angle are used.
        const Vec3 position = wayBack ? wayBack->Position() - outwards * BEHIND_ARROW : map.startPos;
        Arrive(position, wayBack ? LookRotation(-outwards) : FromEuler(map.startEulerAngle), SomewhereNear(position));
        // The tween took the multiplier to 0; without this line the characters would stay still
        // after arriving.
        worldSpeed = 1;
    };
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade(
        [this, world] { return worldMapController->InitMainMap(world, OUTDOORS, OUTDOORS); }, Arrival(complete), start);
}

void GameplaySceneManager::LoadTargetRoomMap() {
    const int room = targetRoomIndex, floor = targetRoomLayer;
    if (room < 0 || floor < 0 || !BeginJourney()) return;
    FadeMusicTo(0);
    const auto start = [room, floor] {
        // Saved before the completion calls Arrive, so that the position goes into indoorPos and
        // the tracking point is not clamped to outdoor limits.
        SavePlace(room, floor);
        HideContextButtons();
    };
    const auto complete = [this] {
        cameraController->SetInHouseCamera(0);
        const IndoorMapController& map = *worldMapController->indoorMapController;
        const Vec3 door = AnchorOn(map, map.GetMoveOutdoorAreaController(), "exit");
        // The player stands one FORWARD step from the exit, and the follower on the exit itself.
        Arrive(door + FORWARD, NO_ROTATION, door);
        SingletonSceneManager::Instance()->DoFadeOut({}, QUICK_UNCOVER_SECONDS);
    };
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade(
        [this, room, floor] { return worldMapController->ShowIndoorMap(room, floor); }, Arrival(complete), start);
}

void GameplaySceneManager::LoadTargetRoomLayer(bool isElevator) {
    // The floor being left is kept here because SavePlace overwrites it. Going from floor 0 to
    // floor 1 by stairs, the completion asks the stairs lookup for 0.
    const int room = TransformData().currentIndoorID, left = TransformData().currentIndoorLayer,
              floor = targetRoomLayer;
    if (room < 0 || floor < 0 || !BeginJourney()) return;
    const auto start = [room, floor] {
        SavePlace(room, floor);
        HideContextButtons();
    };
    const auto complete = [this, isElevator, left] {
        cameraController->SetInHouseCamera(0);
        const IndoorMapController& map = *worldMapController->indoorMapController;
        const Vec3 anchor = isElevator ? AnchorOn(map, map.GetMoveIndoorElevatorController(), "elevator")
                                       : AnchorOn(map, map.GetMoveIndoorLayerController(left), "stairs back");
        Arrive(anchor, NO_ROTATION, anchor);
    };
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade(
        [this, room, floor] { return worldMapController->ShowIndoorMap(room, floor); }, Arrival(complete), start);
}

void GameplaySceneManager::ReturnToMainWorld() {
    if (!BeginJourney()) return;
    FadeMusicTo(0);
    SingletonSceneManager::Instance()->DoFadeIn(Arrival([this] {
        cameraController->SetBasicCamera(0);
        const TransformDataRuntime& saved = TransformData();
        const MainMapController& map = *worldMapController->mainMapController;
        const SpecialArea* door = map.GetIndoorArea(saved.currentIndoorID, saved.currentIndoorLayer);
        // The door for this very floor is preferred. From room 4, floor 2, the lookup tries (4, 2)
        // and then room 4 alone.
        if (!door) door = map.GetIndoorArea(saved.currentIndoorID);
        if (!door) Log::Warning("world {} has no door to room {}", saved.currentWorldID, saved.currentIndoorID);
        // The door is looked up earlier because saved refers to the live record, whose room ids
        // this call resets. worldPos must still be read before Arrive, which writes the new
        // position over it.
        ArriveInWorld(saved.currentWorldID);
        // Without a door, where the player last walked outdoors, or where the map starts for one who never did.
        Vec3 base = door ? door->Position() : saved.worldPos;
        if (!door && base == Vec3(0)) base = map.startPos;
        Arrive(door ? base - FORWARD : base, FacingCamera(), SomewhereNear(base));
        SingletonSceneManager::Instance()->DoFadeOut({}, QUICK_UNCOVER_SECONDS);
    }));
}

void GameplaySceneManager::TeleportToWorld(int worldID, int teleportID) {
    if (!BeginJourney()) return;
    FadeMusicTo(0);
    const auto start = [this] {
        cameraController->SetBasicCamera(0);
        ShowBodies(false);
    };
    const auto complete = [this, worldID, teleportID] {
        ShowBodies(true);
        const MainMapController& map = *worldMapController->mainMapController;
        const TeleportWaypoint* waypoint = map.GetTeleportWaypoint(teleportID);
        if (!waypoint) Log::Warning("world {} has no waypoint {}", worldID, teleportID);
        targetNextWorldIndex = worldID;
        targetRoomIndex = targetRoomLayer = NO_TARGET;
        ArriveInWorld(worldID);
        guiManager->ShowHomeScreen();

        const Vec3 position = waypoint ? waypoint->teleportPosition->Position() : map.startPos;
        // ShowBodies left the follower hidden if isSurfing was set, and that flag is cleared only
        // by the ChangeState below.
        monster->SetActive(true);
        monster->GetObject().SetLocalScale(1);
        Arrive(position, waypoint ? FacingCamera() : FromEuler(map.startEulerAngle), SomewhereNear(position));
        EffectManager::Instance()->SpawnRecallEffect(position);
        // Comes last, so that walking begins with both bodies already in place. It does nothing
        // when the player was walking already.
        ChangeState(GameState::BasicMovement);
    };
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade(
        [this, worldID] { return worldMapController->InitMainMap(worldID, OUTDOORS, OUTDOORS); }, Arrival(complete),
        start);
}

}  // namespace vx
