#include "world/scene/GameplaySceneManager.h"

#include "engine/fields/Fields.h"
#include "map/controllers/WorldMapController.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(GameplaySceneManager);

void GameplaySceneManager::Describe(Fields& f) {
    f.Add("guiManager", guiManager);
    f.Add("worldMapController", worldMapController);
}

void GameplaySceneManager::ChangeCharacter() {
    // TODO(world): respawn the body.
}

void GameplaySceneManager::LoadTargetCityMap() {
    // TODO(world): travel there.
}

}  // namespace vx
