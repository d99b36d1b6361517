#include "world/scene/GameplaySceneManager.h"

namespace vx {

// TODO(world): the journeys.
void GameplaySceneManager::LoadTargetCityMap() {}
void GameplaySceneManager::LoadTargetRoomMap() {}
void GameplaySceneManager::LoadTargetRoomLayer(bool) {}
void GameplaySceneManager::ReturnToMainWorld() {}

}  // namespace vx
