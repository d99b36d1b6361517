#include "core/save/SavedData.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void GameplaySceneManager::SpawnCharacter() {
    // TODO(world): check the follower, take both bodies from the pool and place them.
}

void GameplaySceneManager::CompleteCreateCharacter() {
    SpawnCharacter();
    ResumeState();
}

void GameplaySceneManager::ChangeCharacter() {
    // TODO(world): respawn the body.
}

void GameplaySceneManager::ChangeMonster(bool) {
    // TODO(world): respawn the follower.
}

void GameplaySceneManager::SaveTFDataRuntime() {
    if (!player) return;
    (IsInHouse() ? TransformData().indoorPos : TransformData().worldPos) = player->Position();
}

void GameplaySceneManager::UpdateTrackingPoint() {
    // TODO(map): outdoors, clamp x and z to the main map's limit.
    if (player) trackingPoint->SetPosition(player->Position());
}

}  // namespace vx
