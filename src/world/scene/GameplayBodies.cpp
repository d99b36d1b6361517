/*
 * Spawns, swaps and places the player's body and the follower, and keeps the saved position and
 * the tracking point in step with them. SpawnCharacter creates both bodies. ChangeCharacter and
 * ChangeMonster replace one where it stands, then begin or refresh the current state so that it
 * takes up the new body. Positions have an indoor and an outdoor slot, chosen by IsInHouse.
 */
#include "base/Error.h"
#include "battle/creature/MonsterController.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/scene/Pool.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"
#include "world/scene/IState.h"

namespace vx {
namespace {

/// Where the follower stands beside the player outdoors.
const Vec3 AT_HEEL{0.4f, 0, 0.2f};

}  // namespace

void GameplaySceneManager::SpawnPlayer(const Vec3& position, const Quat& rotation) {
    player =
        Pool::Spawn(AssetsSO::Instance()->GetPlayerPrefab(UserData().currentSkinID), &worldMapController->GetObject());
    player->Dress();
    player->SetTransform(position, rotation);
}

void GameplaySceneManager::SpawnFollower(const Vec3& position, const Quat& rotation) {
    UserData().CheckMonsterFollow();
    const auto creature = UserData().GetUnlockedMonter(UserData().currentMonsterFollow);
    Expect(creature != nullptr, "the player has no creature to be followed by");
    monster = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(creature->id, creature->Stage()),
                          &worldMapController->GetObject());
    monster->SetTransform(position, rotation);
    // It rides along unseen.
    if (TransformData().isSurfing) monster->SetActive(false);
}

void GameplaySceneManager::SpawnCharacter() {
    Vec3 position = IsInHouse() ? TransformData().indoorPos : TransformData().worldPos;
    Quat rotation = AngleAxis(180, UP);
    // Zero stands for no saved position, so a start place is chosen. Surfing is cleared before
    // SpawnFollower, which would hide the follower, and before a later ResumeState, which would
    // pick the surfing state.
    if (position == Vec3(0)) {
        TransformData().isSurfing = false;
        if (IsInHouse()) {
            const auto* exit = worldMapController->indoorMapController->GetMoveOutdoorAreaController();
            position = exit ? exit->Position() : Vec3(0);
            rotation = NO_ROTATION;
        } else {
            position = worldMapController->mainMapController->startPos;
            rotation = FromEuler(worldMapController->mainMapController->startEulerAngle);
        }
    }
    SpawnPlayer(position, rotation);
    // Outdoors a player at (5, 0, 5) gets the follower at (5.4, 0, 5.2); indoors both share one
    // spot.
    SpawnFollower(IsInHouse() ? position : position + AT_HEEL, rotation);
    UpdateTrackingPoint();
}

// The maps must be built by now, since SpawnCharacter may take the start place from them.
void GameplaySceneManager::CompleteCreateCharacter() {
    SpawnCharacter();
    ResumeState();
}

void GameplaySceneManager::ChangeCharacter() {
    const Vec3 position = player->Position();
    const Quat rotation = player->GetObject().Rotation();
    // The old body leaves surfing before it goes back to the pool.
    if (TransformData().isSurfing) player->EndSurfing();
    Pool::Despawn(player->GetObject());
    SpawnPlayer(position, rotation);
    if (TransformData().isSurfing) {
        StartRoutine(IEBeginStateAtEndOfFrame());
    } else if (!ChangeState(GameState::BasicMovement)) {
        // ChangeState returned false because walking was already on, so OnBegin is called directly
        // to take up the new body.
        CurrentState().OnBegin();
    }
}

Routine GameplaySceneManager::IEBeginStateAtEndOfFrame() {
    co_await EndOfFrame();
    // Looked up after the wait, so it begins whichever state holds at the end of the frame.
    CurrentState().OnBegin();
}

void GameplaySceneManager::ChangeMonster(bool resetAll) {
    const Vec3 position = monster->Position();
    const Quat rotation = monster->GetObject().Rotation();
    Pool::Despawn(monster->GetObject());
    SpawnFollower(position, rotation);
    // While surfing neither runs, as SpawnFollower has hidden the new creature.
    if (!TransformData().isSurfing) resetAll ? CurrentState().OnBegin() : CurrentState().OnRefresh();
}

// Indoors only indoorPos changes, so worldPos keeps the last outdoor spot, which ReturnToMainWorld
// can fall back on.
void GameplaySceneManager::SaveTFDataRuntime() {
    if (!player) return;
    (IsInHouse() ? TransformData().indoorPos : TransformData().worldPos) = player->Position();
}

void GameplaySceneManager::UpdateTrackingPoint() {
    if (!player) return;
    Vec3 point = player->Position();
    if (!IsInHouse()) {
        const MapLimitConfig& limit = worldMapController->mainMapController->limit;
        // With horizontal limits of -20 and 20, a player at x = 25 leaves the point at 20.
        point.x = glm::clamp(point.x, limit.horizontal.x, limit.horizontal.y);
        point.z = glm::clamp(point.z, limit.vertical.x, limit.vertical.y);
    }
    trackingPoint->SetPosition(point);
}

}  // namespace vx
